#include "efficace/fiches_efficace.h"

#include "efficace/form_efficace.h"
#include "shell/app_context.h"

#include <QLabel>

namespace {

const QString kBlanc = QStringLiteral(" ");
const QString kRacine = QStringLiteral("V¯");

bool montre(const QWidget *controle, const Form_Efficace &fenetre) { return controle->isVisibleTo(&fenetre); }

QuestionFiche lireCalcul(const Form_Efficace &fenetre, const QString &secondSigne)
{
    const QString egal = kBlanc + fenetre.Label_egal()->text();
    QuestionFiche calcul;
    if (secondSigne == kRacine)
        calcul.question = fenetre.Nb_Enonce_1()->text() + kBlanc + kRacine + fenetre.Nb_Enonce_2()->text() + egal;
    else
        calcul.question = fenetre.Nb_Enonce_1()->text() + kBlanc + fenetre.Label_Division(0)->text() + kBlanc +
                          fenetre.Nb_Enonce_2()->text() + egal;
    calcul.reponse = fenetre.texteJuste1() + kBlanc;
    if (!secondSigne.isEmpty())
        calcul.reponse += secondSigne + kBlanc + fenetre.texteJuste2();
    return calcul;
}

} // namespace

QString secondSigneEfficace(const Form_Efficace &fenetre)
{
    if (montre(fenetre.Label_Division(1), fenetre))
        return fenetre.Label_Division(1)->text();
    if (montre(fenetre.Racine(0), fenetre))
        return kRacine;
    if (fenetre.Label_Division(0)->text() == QLatin1String("/"))
        return QStringLiteral("/");
    return {};
}

SourceFiche sourceEfficace(Form_Efficace &fenetre)
{
    SourceFiche source;
    source.type = TypeFiche::Efficace;
    source.secondSigne = secondSigneEfficace(fenetre);
    source.tirer = [&fenetre, signe = source.secondSigne] {
        fenetre.Nouveau_Calcul();
        return lireCalcul(fenetre, signe);
    };
    source.titre = [&fenetre] { return fenetre.Label_Titre()->text(); };
    source.niveau = [&fenetre] { return fenetre.Niveau()->text(); };
    return source;
}

bool imprimerFicheEfficace(AppContext &contexte, Form_Efficace &fenetre)
{
    return imprimerFiche(contexte, sourceEfficace(fenetre));
}

bool genererFichierEfficace(AppContext &contexte, Form_Efficace &fenetre)
{
    return genererFichierTexte(contexte, sourceEfficace(fenetre));
}
