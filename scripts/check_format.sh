#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the layout of .clang-format.
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git ls-files '*.cpp' '*.h' 2>/dev/null | xargs -r clang-format --dry-run --Werror
