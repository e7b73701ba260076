/*
 * Builds the key list as a fixed-size window laid out in twips: a title, one row per entry of
 * lignesTouches, an O.K. button and a team link. A row with a key gets a sunken key label, and
 * clicking either of its labels shows the function with its key in a message. A row without a key
 * gets a "Cliquer ici" link instead, which, like the team link, closes this window and then opens
 * the about window.
 */
#include "dialogs/form_aide.h"

#include "dialogs/label_cliquable.h"
#include "dialogs/textes_aide.h"
#include "shell/app_context.h"
#include "shell/dessins.h"
#include "shell/platform/messages.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QPushButton>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
// Row height in twips, the unit placer works in here.
constexpr double kHauteurLigne = 240;

LabelCliquable *creerLabel(QWidget *parent, const QString &nom, const QString &texte, const QFont &fonte)
{
    auto *label = new LabelCliquable(texte, parent);
    label->setObjectName(nom);
    label->setFont(fonte);
    return label;
}

// Width of a label that holds its text, with a margin on each side.
double largeurTexte(const QLabel *label, double margeTwips)
{
    // The text's pixel width is turned into twips and a margin is added on both sides; a margin of
    // 75 adds 150 twips.
    return pixelsEnTwips(label->fontMetrics().horizontalAdvance(label->text())) + 2 * margeTwips;
}

} // namespace

Form_Aide::Form_Aide(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Aide"));
    setWindowTitle(QStringLiteral("Aide de Chiffrix"));
    setWindowIcon(iconeChiffrix());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(police(kTNR, 10.5));

    auto *titre = creerLabel(this, QStringLiteral("Label_Titre"), QStringLiteral("AIDE"),
                             police(kTNR, 12, true, false, true));
    // The width follows the title's measured text rather than a fixed value.
    placer(titre, 1800, 0, largeurTexte(titre, 15), 315); // a pixel aside for the underline's end

    for (const LigneTouche &ligne : lignesTouches())
        creerLigne(ligne.index, ligne.haut, ligne.fonction, ligne.touche, ligne.motDePasse, ligne.gaucheTouche);

    boutonOK_ = new QPushButton(QStringLiteral("&O.K."), this);
    boutonOK_->setObjectName(QStringLiteral("Bouton_OK"));
    boutonOK_->setDefault(true);
    placer(boutonOK_, 1560, 4320, 975, 315);
    connect(boutonOK_, &QPushButton::clicked, this, &QDialog::accept);

    label21_ = creerLabel(this, QStringLiteral("Label21"), QStringLiteral("L'équipe Chiffrix"),
                          police(QStringLiteral("Arial"), 9.75));
    label21_->setCursor(Qt::UpArrowCursor);
    // The width stops 60 twips short of the 4185-twip client edge: 4185 - 2160 - 60 = 1965.
    placer(label21_, 2160, 4890, 4185 - 2160 - 60, 255);
    connect(label21_, &LabelCliquable::clique, this, &Form_Aide::ouvrirAPropos);

    tailleClient(this, 4185, 5190);
    // The client size set in twips becomes the fixed window size, so the absolute layout is never
    // stretched.
    setFixedSize(size());
    centrerSurEcran(this);
}

void Form_Aide::creerLigne(int index, double haut, const QString &fonction, const QString &touche, bool italique,
                           double gaucheTouche)
{
    auto *nom = creerLabel(this, QStringLiteral("Label_Fonction_%1").arg(index), fonction,
                           police(kTNR, 10.5, false, italique));
    // The function label runs from x = 120 to 60 twips before the key column, so its width is
    // gaucheTouche - 180.
    placer(nom, 120, haut, gaucheTouche - 120 - 60, kHauteurLigne);
    if (touche.isEmpty()) {
        // If several rows have no key, clicIci_ keeps only the last one made.
        clicIci_ = creerLabel(this, QStringLiteral("Clic_Ici_%1").arg(index), QStringLiteral("Cliquer ici"),
                              police(kTNR, 10.5, false, false, true));
        clicIci_->setCursor(Qt::UpArrowCursor);
        placer(clicIci_, gaucheTouche, haut, largeurTexte(clicIci_, 30), kHauteurLigne);
        connect(clicIci_, &LabelCliquable::clique, this, &Form_Aide::ouvrirAPropos);
        // This row has no key to name: its label leads to the about window as well.
        connect(nom, &LabelCliquable::clique, this, &Form_Aide::ouvrirAPropos);
        return;
    }
    auto *cle = creerLabel(this, QStringLiteral("Fonction_%1").arg(index), touche, police(kTNR, 10.5, true, italique));
    cle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cle->setAlignment(Qt::AlignCenter);
    placer(cle, gaucheTouche, haut, largeurTexte(cle, 75), kHauteurLigne);
    // The index is captured by value, so each row's two labels show that row's key.
    connect(nom, &LabelCliquable::clique, this, [this, index] { montrerTouche(index); });
    connect(cle, &LabelCliquable::clique, this, [this, index] { montrerTouche(index); });
}

LabelCliquable *Form_Aide::Label_Fonction(int i) const
{
    // Rows are found by object name and a missing index gives null; montrerTouche is connected
    // only in rows that created both labels.
    return findChild<LabelCliquable *>(QStringLiteral("Label_Fonction_%1").arg(i));
}

LabelCliquable *Form_Aide::Fonction(int i) const
{
    return findChild<LabelCliquable *>(QStringLiteral("Fonction_%1").arg(i));
}

void Form_Aide::montrerTouche(int index)
{
    ctx_.messages.message(messageTouche(Label_Fonction(index)->text(), Fonction(index)->text()), Icone::Information,
                          Boutons::Ok);
}

void Form_Aide::ouvrirAPropos()
{
    // This window closes first, so only the about window stays on screen.
    close();
    ctx_.windows.show(WindowId::A_Propos, true);
}
