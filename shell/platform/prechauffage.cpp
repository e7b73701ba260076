#include "shell/platform/prechauffage.h"

#include <fontconfig/fontconfig.h>

namespace Prechauffage {

// Fontconfig is thread-safe: a concurrent first use in the main thread is only slower.
void lireConfigurationPolices() { FcInit(); }

} // namespace Prechauffage
