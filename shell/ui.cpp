#include "shell/ui.h"

#include "shell/suivi_apparence.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

ApparenceTexte apparence;

// Fonts follow the text size. The geometry follows it too, a little more (hinted glyphs grow a
// pixel here and there faster than the size), and by 35 % more for spaced text, which is about
// that much wider: what fitted at 100 % still fits.
constexpr double kMargeAgrandi = 1.06;
constexpr double kEspaceEnPlus = 1.35;
double echelleTexte() { return ::echelleTexte(apparence); }
double echelle() { return ::echelleGeometrie(apparence); }

double ppp()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    const double dpi = ecran ? ecran->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// The family this machine holds for a name: the name itself when installed, else its first
// installed substitute, the one Qt would end up with. Qt finds that one only after a costly search
// for the missing name, at each new font.
QString familleInstallee(const QString &famille)
{
    static QHash<QString, QString> connues;
    if (const auto it = connues.constFind(famille); it != connues.cend())
        return *it;
    const QStringList installees = QFontDatabase::families();
    if (installees.contains(famille, Qt::CaseInsensitive))
        return *connues.insert(famille, famille);
    const QStringList substituts = QFont::substitutes(famille);
    for (const QString &substitut : substituts) {
        if (installees.contains(substitut, Qt::CaseInsensitive))
            return *connues.insert(famille, substitut);
    }
    // Not remembered: the substitutions may not be installed yet.
    return famille;
}

// Message boxes, input boxes and pop-up menus size themselves to their text: they take the text
// size and spacing too, from the program's own default font.
void appliquerAuxBoites()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    static const QFont base = QApplication::font();
    const QFont f = policeEspacee(base, base.pointSizeF() * echelleTexte());
    for (const char *classe : {"QMessageBox", "QInputDialog", "QMenu"})
        QApplication::setFont(f, classe);
}

} // namespace

void definirApparenceTexte(ApparenceTexte nouvelle)
{
    nouvelle.pourcent = std::clamp(nouvelle.pourcent, 100, 200);
    const ApparenceTexte avant = apparence;
    apparence = nouvelle;
    appliquerAuxBoites();
    if (nouvelle != avant && qobject_cast<QApplication *>(QCoreApplication::instance()))
        suivreApparence(avant, nouvelle);
}

ApparenceTexte apparenceTexte() { return apparence; }

QEvent::Type evenementApparence()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

double echelleTexte(ApparenceTexte a) { return a.pourcent / 100.0; }

double echelleGeometrie(ApparenceTexte a)
{
    return echelleTexte(a) * (a.pourcent > 100 ? kMargeAgrandi : 1.0) * (a.espace ? kEspaceEnPlus : 1.0);
}

ApparenceNaturelle::ApparenceNaturelle() : avant_(apparence) { apparence = ApparenceTexte{}; }

ApparenceNaturelle::~ApparenceNaturelle() { apparence = avant_; }

void garderTaillesNaturelles(QWidget *fenetre) { fenetre->setProperty("chiffrixTaillesNaturelles", true); }

bool gardeTaillesNaturelles(const QWidget *fenetre) { return fenetre->property("chiffrixTaillesNaturelles").toBool(); }

int twips(double valeur) { return static_cast<int>(std::lround(valeur * echelle() * ppp() / 1440.0)); }

double pixelsEnTwips(int pixels) { return pixels * 1440.0 / (ppp() * echelle()); }

QRect rectTwips(double gauche, double haut, double largeur, double hauteur)
{
    // Edges rounded, not sizes: boxes that touch in twips touch in pixels, whatever the scale.
    const int x = twips(gauche);
    const int y = twips(haut);
    return QRect(x, y, twips(gauche + largeur) - x, twips(haut + hauteur) - y);
}

void placer(QWidget *controle, double gauche, double haut, double largeur, double hauteur)
{
    controle->setGeometry(rectTwips(gauche, haut, largeur, hauteur));
    retenirPlace(controle, QRectF(gauche, haut, largeur, hauteur));
}

void placerAuLargeDuTexte(QWidget *controle, double gauche, double haut, double largeur, double hauteur)
{
    controle->setGeometry(rectTwips(gauche, haut, largeur, hauteur));
    if (controle->sizeHint().width() > controle->width())
        controle->resize(controle->sizeHint().width(), controle->height());
    retenirPlace(controle, QRectF(gauche, haut, largeur, hauteur), true);
}

void tailleClient(QWidget *fenetre, double largeur, double hauteur) { fenetre->resize(twips(largeur), twips(hauteur)); }

void colorer(QWidget *controle, QPalette::ColorRole role, const QColor &couleur)
{
    QPalette palette = controle->palette();
    palette.setColor(role, couleur);
    controle->setPalette(palette);
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, const QFont &police)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setFont(police);
    return label;
}

QFont police(const QString &famille, double points, bool gras, bool italique, bool souligne)
{
    QFont f = policeEspacee(QFont(familleInstallee(famille)), points * echelleTexte());
    f.setBold(gras);
    f.setItalic(italique);
    f.setUnderline(souligne);
    return f;
}

QFont policeEspacee(QFont police, double points)
{
    police.setPointSizeF(points);
    if (apparence.espace) {
        const double em = points * ppp() / 72.0; // pixels
        police.setLetterSpacing(QFont::AbsoluteSpacing, 0.12 * em);
        police.setWordSpacing(0.16 * em);
    } else {
        const QFont propre;
        police.setLetterSpacing(propre.letterSpacingType(), propre.letterSpacing());
        police.setWordSpacing(propre.wordSpacing());
    }
    return police;
}

std::optional<double> tailleQuiTient(const QString &texte, QFont police, QSize taille, bool retour, double minimum)
{
    minimum *= echelleTexte();
    // Every character takes at least a pixel of a line: a text of megabytes is not measured.
    QFont plusPetite = police;
    plusPetite.setPointSizeF(minimum);
    const double lignes = retour ? std::floor(taille.height() / QFontMetricsF(plusPetite).lineSpacing()) : 1;
    if (texte.size() > taille.width() * std::max(1.0, lignes))
        return std::nullopt;
    for (double points = police.pointSizeF(); points >= minimum; points -= 0.5) {
        police.setPointSizeF(points);
        const QFontMetricsF mesures(police);
        const QRectF boite = retour ? mesures.boundingRect(QRectF(0, 0, taille.width(), 1e6),
                                                           Qt::TextWordWrap | Qt::AlignHCenter, texte)
                                    : mesures.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, texte);
        if (boite.width() <= taille.width() && boite.height() <= taille.height())
            return points;
    }
    return std::nullopt;
}

bool ajusterPolice(QLabel *label, const QFont &police, double minimum)
{
    const auto points = tailleQuiTient(label->text(), police, label->contentsRect().size(), label->wordWrap(), minimum);
    QFont ajustee = police;
    ajustee.setPointSizeF(points.value_or(minimum * echelleTexte()));
    label->setFont(ajustee);
    retenirAjustement(label, police, minimum);
    return points.has_value();
}

void installerSubstitutionsPolices()
{
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
    QFont::insertSubstitutions(QStringLiteral("Kidprint"), {QStringLiteral("Comic Neue")});
}

void centrerSurEcran(QWidget *fenetre)
{
    const QScreen *ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->geometry();
    const QSize taille = fenetre->frameGeometry().size();
    fenetre->move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 2);
}

void annoncer(QWidget *boite, const QString &texte)
{
    boite->setAccessibleDescription(texte);
    QAccessibleEvent changement(boite, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changement);
}
