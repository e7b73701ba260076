#include "shell/suivi_apparence.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The place placer() gave, in twips, and the pixels it made then: while the control still has
// them, placing it again at the new scale gives exactly what a window made now gives.
struct PlaceTwips {
    QRectF twips;
    QRect pixels;
    bool auLargeDuTexte = false; // placerAuLargeDuTexte()
};

// A place given in pixels (move, resize, setFixedSize...): the place and size limits first seen,
// at the geometry scale of that time, and those given since. Each change is computed from the
// first ones, so that going back to a size gives back the same pixels.
struct PlaceVue {
    QRect place;
    QSize mini;
    QSize maxi;
    double echelle = 0;
    QRect placeDonnee;
    QSize miniDonne;
    QSize maxiDonne;
};

// The font ajusterPolice() started from, at its text scale, and the size it found.
struct Ajustement {
    QFont police;
    double echelleTexte = 1;
    double minimum = 0;
    double pointsDonnes = 0;
};

} // namespace

Q_DECLARE_METATYPE(PlaceTwips)
Q_DECLARE_METATYPE(PlaceVue)
Q_DECLARE_METATYPE(Ajustement)

namespace {

constexpr char kPlaceTwips[] = "chiffrixPlaceTwips";
constexpr char kPlaceVue[] = "chiffrixPlaceVue";
constexpr char kAjustement[] = "chiffrixAjustement";

int arrondi(double valeur) { return static_cast<int>(std::lround(valeur)); }

// Edges rounded, not sizes, as rectTwips() does.
QRect aLEchelle(const QRect &r, double k)
{
    const int x = arrondi(r.left() * k);
    const int y = arrondi(r.top() * k);
    return QRect(x, y, arrondi((r.left() + r.width()) * k) - x, arrondi((r.top() + r.height()) * k) - y);
}

// A limit left open (0 for a minimum, QWIDGETSIZE_MAX for a maximum) stays open.
int limiteALEchelle(int limite, double k)
{
    return limite <= 0 || limite >= QWIDGETSIZE_MAX ? limite : arrondi(limite * k);
}

QSize aLEchelle(QSize taille, double k)
{
    return {limiteALEchelle(taille.width(), k), limiteALEchelle(taille.height(), k)};
}

bool dansLeLayout(const QLayout *layout, const QWidget *controle)
{
    if (layout->menuBar() == controle)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *element = layout->itemAt(i);
        if (element->widget() == controle || (element->layout() && dansLeLayout(element->layout(), controle)))
            return true;
    }
    return false;
}

// A control whose place Qt decides: in a layout, or a part of a composite control (the view of a
// scrolled area, the field of a combo box...).
bool placeParQt(const QWidget *controle)
{
    if (controle->objectName().startsWith(QLatin1String("qt_")))
        return true;
    const QWidget *parent = controle->parentWidget();
    if (qobject_cast<const QAbstractScrollArea *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent) ||
        qobject_cast<const QComboBox *>(parent) || qobject_cast<const QLineEdit *>(parent) ||
        qobject_cast<const QMenuBar *>(parent) || qobject_cast<const QToolBar *>(parent) ||
        qobject_cast<const QTabWidget *>(parent) || qobject_cast<const QTabBar *>(parent) ||
        qobject_cast<const QSplitter *>(parent) || qobject_cast<const QMainWindow *>(parent))
        return true;
    return parent && parent->layout() && dansLeLayout(parent->layout(), controle);
}

// The controls of `fenetre` (not those of the windows it owns), each after its parent.
QWidgetList controlesDe(QWidget *fenetre)
{
    QWidgetList controles;
    for (QObject *enfant : fenetre->children()) {
        auto *controle = qobject_cast<QWidget *>(enfant);
        if (!controle || controle->isWindow())
            continue;
        controles << controle << controlesDe(controle);
    }
    return controles;
}

// The height of a main window's menu bar: it follows the window's font, not the twips.
int hauteurMenu(const QWidget *fenetre)
{
    const auto *principale = qobject_cast<const QMainWindow *>(fenetre);
    return principale && principale->menuWidget() ? principale->menuWidget()->sizeHint().height() : 0;
}

const QScreen *ecranDe(const QWidget *fenetre)
{
    return fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
}

// Where centrerSurEcran() put it: centred, give or take the frame the window manager added since.
bool centreeSurEcran(const QWidget *fenetre)
{
    const QScreen *ecran = ecranDe(fenetre);
    if (!ecran)
        return false;
    const QRect cadre = fenetre->frameGeometry();
    const QSize bords = cadre.size() - fenetre->size();
    const QPoint ecart = cadre.center() - ecran->geometry().center();
    return std::abs(ecart.x()) <= bords.width() + 2 && std::abs(ecart.y()) <= bords.height() + 2;
}

// A window grown past the screen's edge comes back inside, its top left corner first.
void garderSurEcran(QWidget *fenetre)
{
    const QScreen *ecran = ecranDe(fenetre);
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    const QRect cadre = fenetre->frameGeometry();
    const int x = std::max(zone.left(), std::min(cadre.left(), zone.right() + 1 - cadre.width()));
    const int y = std::max(zone.top(), std::min(cadre.top(), zone.bottom() + 1 - cadre.height()));
    if (QPoint(x, y) != cadre.topLeft())
        fenetre->move(x, y);
}

class Suivi {
public:
    Suivi(ApparenceTexte avant, ApparenceTexte apres)
        : texte_(echelleTexte(apres) / echelleTexte(avant)), geometrieAvant_(echelleGeometrie(avant)),
          geometrieApres_(echelleGeometrie(apres))
    {
    }

    void suivre(QWidget *fenetre) const;

private:
    void changerPolice(QWidget *controle, QFont avant) const;
    bool reajustable(const QLabel *label) const;
    void reajuster(QLabel *label) const;
    // The place and size limits of `controle` at the new scale, worked out from those first seen
    // (`place`, `mini` and `maxi` are its present ones).
    PlaceVue vueALEchelle(const QWidget *controle, const QRect &place, const QSize &mini, const QSize &maxi) const;
    void deplacer(QWidget *controle, QSize indicationAvant) const;
    // The place at the new scale of a control that placer() placed and that was then grown to its
    // text's size (its size hint) in a dimension or two; nothing when it was placed otherwise.
    std::optional<QRect> placeTwips(const QWidget *controle, const QRect &avant, QSize indicationAvant) const;
    // The place at the new scale of a control sized to its text and moved there.
    std::optional<QRect> placeDuTexte(const QWidget *controle, const QRect &avant, const PlaceVue &vue,
                                      QSize indicationAvant) const;
    void redimensionner(QWidget *fenetre, int menuAvant, bool taillePreferee) const;

    double texte_;
    double geometrieAvant_;
    double geometrieApres_;
};

void Suivi::suivre(QWidget *fenetre) const
{
    const QWidgetList controles = controlesDe(fenetre);
    const int menuAvant = hauteurMenu(fenetre);
    const bool taillePreferee = fenetre->layout() && fenetre->size() == fenetre->sizeHint();
    const bool centree = centreeSurEcran(fenetre);
    // Fonts read before any changes: a control's own font may take its size from its parent's.
    QList<std::pair<QWidget *, QFont>> polices;
    for (QWidget *controle : QWidgetList{fenetre} + controles) {
        if (controle->testAttribute(Qt::WA_SetFont))
            polices.append({controle, controle->font()});
    }
    QList<QSize> indications; // the sizes the controls' texts asked for
    for (QWidget *controle : controles)
        indications << controle->sizeHint();
    QList<QLabel *> ajustes;
    for (const auto &[controle, police] : polices) {
        auto *label = qobject_cast<QLabel *>(controle);
        if (label && reajustable(label))
            ajustes << label;
        changerPolice(controle, police);
    }
    for (qsizetype i = 0; i < controles.size(); ++i) {
        if (!placeParQt(controles[i]))
            deplacer(controles[i], indications[i]);
    }
    for (QLabel *label : ajustes)
        reajuster(label);
    redimensionner(fenetre, menuAvant, taillePreferee);
    if (centree)
        centrerSurEcran(fenetre);
    else
        garderSurEcran(fenetre);
    QEvent fait(evenementApparence());
    for (QWidget *controle : QWidgetList{fenetre} + controles)
        QCoreApplication::sendEvent(controle, &fait);
}

void Suivi::changerPolice(QWidget *controle, QFont police) const
{
    if (police.pointSizeF() > 0) {
        controle->setFont(policeEspacee(police, police.pointSizeF() * texte_));
    } else {
        police.setPixelSize(arrondi(police.pixelSize() * texte_));
        controle->setFont(police);
    }
}

bool Suivi::reajustable(const QLabel *label) const
{
    const QVariant ajustement = label->property(kAjustement);
    return ajustement.isValid() && ajustement.value<Ajustement>().pointsDonnes == label->font().pointSizeF();
}

// ajusterPolice() again from its font at the new text size, in the label's new place.
void Suivi::reajuster(QLabel *label) const
{
    const auto ajustement = label->property(kAjustement).value<Ajustement>();
    const double points = ajustement.police.pointSizeF() / ajustement.echelleTexte * echelleTexte(apparenceTexte());
    ajusterPolice(label, policeEspacee(ajustement.police, points), ajustement.minimum);
}

PlaceVue Suivi::vueALEchelle(const QWidget *controle, const QRect &place, const QSize &mini, const QSize &maxi) const
{
    auto vue = controle->property(kPlaceVue).value<PlaceVue>();
    if (vue.echelle <= 0 || vue.placeDonnee != place || vue.miniDonne != mini || vue.maxiDonne != maxi)
        vue = {place, mini, maxi, geometrieAvant_, {}, {}, {}};
    const double k = geometrieApres_ / vue.echelle;
    vue.placeDonnee = aLEchelle(vue.place, k);
    vue.miniDonne = aLEchelle(vue.mini, k);
    vue.maxiDonne = aLEchelle(vue.maxi, k);
    return vue;
}

// Size limits changed only when they change: a window's own limits stay its own otherwise.
void limiter(QWidget *controle, QSize mini, QSize maxi)
{
    if (mini == controle->minimumSize() && maxi == controle->maximumSize())
        return;
    controle->setMinimumSize(0, 0);
    controle->setMaximumSize(maxi);
    controle->setMinimumSize(mini);
}

std::optional<QRect> Suivi::placeTwips(const QWidget *controle, const QRect &avant, QSize indicationAvant) const
{
    const auto place = controle->property(kPlaceTwips).value<PlaceTwips>();
    if (place.pixels.isNull() || place.pixels.topLeft() != avant.topLeft())
        return std::nullopt;
    const bool largeurDuTexte = avant.width() != place.pixels.width();
    const bool hauteurDuTexte = avant.height() != place.pixels.height();
    if ((largeurDuTexte && avant.width() != indicationAvant.width()) ||
        (hauteurDuTexte && avant.height() != indicationAvant.height()))
        return std::nullopt;
    const QRectF &t = place.twips;
    QRect nouvelle = rectTwips(t.left(), t.top(), t.width(), t.height());
    const QSize indication = controle->sizeHint();
    if (largeurDuTexte || place.auLargeDuTexte)
        nouvelle.setWidth(std::max(nouvelle.width(), indication.width()));
    if (hauteurDuTexte)
        nouvelle.setHeight(std::max(nouvelle.height(), indication.height()));
    return nouvelle;
}

std::optional<QRect> Suivi::placeDuTexte(const QWidget *controle, const QRect &avant, const PlaceVue &vue,
                                         QSize indicationAvant) const
{
    if (avant.size() != indicationAvant || !indicationAvant.isValid())
        return std::nullopt;
    QRect nouvelle(vue.placeDonnee.topLeft(), controle->sizeHint());
    const auto *label = qobject_cast<const QLabel *>(controle);
    if (label && (label->alignment() & Qt::AlignRight))
        nouvelle.moveRight(vue.placeDonnee.right());
    return nouvelle;
}

void Suivi::deplacer(QWidget *controle, QSize indicationAvant) const
{
    const QRect avant = controle->geometry();
    PlaceVue vue = vueALEchelle(controle, avant, controle->minimumSize(), controle->maximumSize());
    limiter(controle, vue.miniDonne, vue.maxiDonne);
    if (const auto place = placeTwips(controle, avant, indicationAvant)) {
        controle->setGeometry(*place);
        const auto placee = controle->property(kPlaceTwips).value<PlaceTwips>();
        retenirPlace(controle, placee.twips, placee.auLargeDuTexte);
    } else {
        controle->setGeometry(placeDuTexte(controle, avant, vue, indicationAvant).value_or(vue.placeDonnee));
    }
    vue.placeDonnee = controle->geometry();
    controle->setProperty(kPlaceVue, QVariant::fromValue(vue));
}

// A window keeps its place on the screen; its size, less its menu bar, follows the scale.
void Suivi::redimensionner(QWidget *fenetre, int menuAvant, bool taillePreferee) const
{
    if (fenetre->layout() && !qobject_cast<QMainWindow *>(fenetre)) {
        // The layout gives the window its least size; a window at its preferred size keeps to it.
        fenetre->layout()->invalidate();
        fenetre->layout()->activate();
        if (taillePreferee)
            fenetre->adjustSize();
        else
            fenetre->resize(aLEchelle(fenetre->size(), geometrieApres_ / geometrieAvant_));
        return;
    }
    // The menu bar's height taken from or added to a height; a limit left open stays open.
    const auto plusMenu = [](QSize taille, int menu) {
        if (taille.height() > 0 && taille.height() < QWIDGETSIZE_MAX)
            taille.rheight() += menu;
        return taille;
    };
    PlaceVue vue = vueALEchelle(fenetre, QRect(QPoint(), plusMenu(fenetre->size(), -menuAvant)),
                                plusMenu(fenetre->minimumSize(), -menuAvant),
                                plusMenu(fenetre->maximumSize(), -menuAvant));
    const int menuApres = hauteurMenu(fenetre);
    limiter(fenetre, plusMenu(vue.miniDonne, menuApres), plusMenu(vue.maxiDonne, menuApres));
    fenetre->resize(plusMenu(vue.placeDonnee.size(), menuApres));
    vue.placeDonnee = QRect(QPoint(), plusMenu(fenetre->size(), -menuApres));
    fenetre->setProperty(kPlaceVue, QVariant::fromValue(vue));
}

} // namespace

void suivreApparence(ApparenceTexte avant, ApparenceTexte apres)
{
    const Suivi suivi(avant, apres);
    for (QWidget *fenetre : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = fenetre->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || gardeTaillesNaturelles(fenetre))
            continue;
        suivi.suivre(fenetre);
    }
}

void retenirPlace(QWidget *controle, const QRectF &t, bool auLargeDuTexte)
{
    const PlaceTwips place{t, rectTwips(t.left(), t.top(), t.width(), t.height()), auLargeDuTexte};
    controle->setProperty(kPlaceTwips, QVariant::fromValue(place));
}

void retenirAjustement(QLabel *label, const QFont &police, double minimum)
{
    const Ajustement ajustement{police, echelleTexte(apparenceTexte()), minimum, label->font().pointSizeF()};
    label->setProperty(kAjustement, QVariant::fromValue(ajustement));
}
