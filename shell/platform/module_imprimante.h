#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QtPlugin>

#include <memory>

// The system's printers, reached through Qt Print Support in a module loaded at the first print
// job: that library and its printing back ends are not loaded at every start.
class ModuleImprimante {
public:
    virtual ~ModuleImprimante() = default;
    // The default printer, set up for one job named `document` with margins of `margeMm` on each
    // side; nothing when no printer is installed.
    virtual std::unique_ptr<QPagedPaintDevice> imprimanteParDefaut(const QString &document, double margeMm) = 0;
    // Whether the printer has reported an error for its job.
    virtual bool enErreur(QPagedPaintDevice &imprimante) = 0;
};

// The printer module's file (loaded through Modules::charger).
inline QString nomModuleImprimante() { return QStringLiteral("libchiffrix_imprimante.so"); }

#define CHIFFRIX_IID_IMPRIMANTE "fr.chiffrix.ModuleImprimante/1"
Q_DECLARE_INTERFACE(ModuleImprimante, CHIFFRIX_IID_IMPRIMANTE)
