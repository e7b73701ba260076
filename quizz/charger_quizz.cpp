#include "quizz/charger_quizz.h"

#include "shell/platform/nombres.h"
#include "shell/platform/textfiles.h"

namespace {

bool estBlanc(char c) { return c == ' ' || c == '\t'; }
bool finElement(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Reads the items of a sequential file one after the other.
class LecteurElements {
public:
    explicit LecteurElements(const QByteArray &octets) : octets_(octets) {}

    // The next item, or nothing at the end of the file.
    std::optional<ValeurQuizz> suivant()
    {
        while (pos_ < octets_.size() && estBlanc(octets_[pos_]))
            ++pos_;
        if (pos_ >= octets_.size())
            return std::nullopt;
        return octets_[pos_] == '"' ? entreGuillemets() : sansGuillemets();
    }

private:
    ValeurQuizz entreGuillemets()
    {
        const qsizetype debut = pos_ + 1;
        qsizetype fin = octets_.indexOf('"', debut);
        if (fin < 0)
            fin = octets_.size();
        const QString texte = TextFiles::decode(octets_.mid(debut, qMin(fin - debut, TextFiles::kMaxFieldChars)));
        pos_ = qMin(fin + 1, octets_.size());
        while (pos_ < octets_.size() && !finElement(octets_[pos_]))
            ++pos_;
        passerFin();
        return ValeurQuizz::texte(texte);
    }

    ValeurQuizz sansGuillemets()
    {
        const qsizetype debut = pos_;
        while (pos_ < octets_.size() && !finElement(octets_[pos_]))
            ++pos_;
        qsizetype fin = pos_;
        while (fin > debut && estBlanc(octets_[fin - 1]))
            --fin;
        passerFin();
        const QString texte = TextFiles::decode(octets_.mid(debut, qMin(fin - debut, TextFiles::kMaxFieldChars)));
        if (const auto valeur = commeNombre(texte))
            return ValeurQuizz::nombre(*valeur);
        return ValeurQuizz::texte(texte);
    }

    static std::optional<double> commeNombre(const QString &texte)
    {
        if (texte.isEmpty())
            return std::nullopt;
        const QChar premier = texte.front();
        if (!premier.isDigit() && premier != QLatin1Char('.') && premier != QLatin1Char('-') && premier != QLatin1Char('+'))
            return std::nullopt;
        return Nombres::valeurStricte(texte, QLatin1Char('.'));
    }

    // The comma or the line end (CR LF, CR or LF) that closes an item.
    void passerFin()
    {
        if (pos_ >= octets_.size())
            return;
        const char c = octets_[pos_++];
        if (c == '\r' && pos_ < octets_.size() && octets_[pos_] == '\n')
            ++pos_;
    }

    const QByteArray &octets_;
    qsizetype pos_ = 0;
};

} // namespace

ValeurQuizz ValeurQuizz::texte(QString texte)
{
    ValeurQuizz v;
    v.texte_ = std::move(texte);
    return v;
}

ValeurQuizz ValeurQuizz::nombre(double valeur)
{
    ValeurQuizz v;
    v.nombre_ = valeur;
    return v;
}

QString ValeurQuizz::enTexte(QChar separateur) const
{
    return nombre_ ? Nombres::general(*nombre_, separateur) : texte_;
}

Quizz lireQuizz(const QByteArray &octets)
{
    Quizz quizz;
    LecteurElements lecteur(octets);
    for (int i = 1; i <= Quizz::kMaxPaires; ++i) {
        auto question = lecteur.suivant();
        if (!question)
            return quizz;
        auto reponse = lecteur.suivant();
        if (!reponse) {
            quizz.questionSansReponse = std::move(question);
            return quizz;
        }
        quizz.Liste_Questions[i] = std::move(*question);
        quizz.Liste_Reponses[i] = std::move(*reponse);
        quizz.Nb_Questions = static_cast<qint16>(i);
    }
    quizz.tronque = lecteur.suivant().has_value();
    return quizz;
}

Quizz lireFichierQuizz(const QString &nomFichier, bool *lisible)
{
    QByteArray octets;
    const bool lu = !nomFichier.isEmpty() && TextFiles::readBytes(nomFichier, octets, kOctetsMaxiQuizz);
    if (lisible)
        *lisible = lu;
    return lu ? lireQuizz(octets) : Quizz();
}
