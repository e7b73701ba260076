// Segmira: the Arabic lesson on plotting points and the midpoint of a segment.
#include "segmira/fonts.h"
#include "segmira/ligne_de_commande.h"
#include "segmira/messenger.h"
#include "segmira/segmira_windows.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    segmira::Apparence apparence;
    if (const auto statut = segmira::executerLigneDeCommande(argc, argv, SEGMIRA_VERSION, apparence))
        return *statut;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Segmira"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    segmira::installFontSubstitutions();
    QApplication::setFont(segmira::lessonFont(9.75, false, apparence)); // the message boxes

    // Qt's own texts (the OK of the message boxes) in Arabic, when the translation is there.
    QTranslator qtArabic;
    if (qtArabic.load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtArabic);

    segmira::QtMessenger messenger;
    segmira::SegmiraWindows windows(messenger, QLocale::system().decimalPoint(), apparence);
    windows.showForm1();
    return app.exec();
}
