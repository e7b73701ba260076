// The target that compiles the precompiled Qt headers the libraries and tests share.
