#include "rapide/fiches_rapide.h"

#include "rapide/form_rapide.h"
#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/platform/nombres.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

QuestionFiche aucuneQuestion()
{
    QuestionFiche question;
    question.tiree = false;
    return question;
}

constexpr int kDerniereQuestion = 20; // past it, the window's generator ends the game instead

const QString kBlanc = QStringLiteral(" ");

} // namespace

SourceRapide::SourceRapide(AppContext &contexte, Form_Rapide &fenetre, TypeFiche type)
    : contexte_(contexte), fenetre_(fenetre)
{
    source_.type = type;
    source_.tirer = [this] { return tirer(); };
    source_.titre = [this] { return fenetre_.Label_titre()->text(); };
    source_.niveau = [this] { return fenetre_.Niveau()->text(); };
    if (type == TypeFiche::Progressive)
        source_.etapeNiveau = [this](int rang) { etapeNiveau(rang); };
}

SourceRapide::~SourceRapide()
{
    if (chronoEnMarche_)
        fenetre_.Timer1()->start();
}

QuestionFiche SourceRapide::tirer()
{
    if (impossible_)
        return aucuneQuestion();
    const bool finDePartie = Nombres::souple32(fenetre_.Nb_Rep()->text(), contexte_.decimalSeparator) >
                             kDerniereQuestion;
    // At the end of a game the call only ends it; the question on show stays, and is read back.
    if (!fenetre_.Question_Suivante() && !finDePartie) {
        impossible_ = true;
        return aucuneQuestion();
    }
    chronoEnMarche_ = fenetre_.Timer1()->isActive();
    fenetre_.Timer1()->stop();

    const QString unite = fenetre_.Texte_Unite()->text();
    QuestionFiche question;
    question.question = fenetre_.Nb1()->text() + kBlanc + fenetre_.Operation()->text() + kBlanc +
                        fenetre_.Nb2()->text() + kBlanc + fenetre_.Label2()->text();
    question.reponse = Nombres::general(fenetre_.Resultat_Attendu(), contexte_.decimalSeparator) + kBlanc + unite;
    question.unite = unite;
    return question;
}

// Rows 1, 6, 11 and 16 start levels 1 to 4, applied at once by the level chooser; the window's tag
// reads "2" while it does.
void SourceRapide::etapeNiveau(int rang)
{
    Tags &tags = contexte_.etat.tags;
    tags.Form_Rapide = QStringLiteral("2");
    if ((rang - 1) % 5 == 0) {
        tags.Form_Niveau = QString::number((rang - 1) / 5 + 1);
        contexte_.windows.show(WindowId::Niveau, true);
    }
    tags.Form_Rapide.clear();
}

bool imprimerFicheRapide(AppContext &contexte, Form_Rapide &fenetre, TypeFiche type)
{
    const SourceRapide source(contexte, fenetre, type);
    return imprimerFiche(contexte, source.source());
}

bool genererFichierRapide(AppContext &contexte, Form_Rapide &fenetre)
{
    const SourceRapide source(contexte, fenetre, TypeFiche::Rapide);
    return genererFichierTexte(contexte, source.source());
}
