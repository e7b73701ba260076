#include "shell/platform/prechauffage_polices.h"

#include <fontconfig/fontconfig.h>

PrechauffagePolices::PrechauffagePolices()
    : lecture_([] {
          // Fontconfig is thread-safe: a concurrent first use in the main thread is only slower.
          FcInit();
      })
{
}

PrechauffagePolices::~PrechauffagePolices() { attendre(); }

void PrechauffagePolices::attendre()
{
    if (lecture_.joinable())
        lecture_.join();
}
