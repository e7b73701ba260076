// The system's default printer through Qt Print Support, built as a module that the program loads
// at its first print job.

#include "shell/platform/module_imprimante.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

class ModuleImprimanteQt : public QObject, public ModuleImprimante {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CHIFFRIX_IID_IMPRIMANTE)
    Q_INTERFACES(ModuleImprimante)
public:
    std::unique_ptr<QPagedPaintDevice> imprimanteParDefaut(const QString &document, double margeMm) override
    {
        const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
        if (defaut.isNull())
            return nullptr;
        auto imprimante = std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
        imprimante->setDocName(document);
        imprimante->setPageMargins(QMarginsF(margeMm, margeMm, margeMm, margeMm), QPageLayout::Millimeter);
        return imprimante;
    }

    // Only printers made above reach here.
    bool enErreur(QPagedPaintDevice &imprimante) override
    {
        return static_cast<QPrinter &>(imprimante).printerState() == QPrinter::Error;
    }
};

#include "imprimante_qt.moc"
