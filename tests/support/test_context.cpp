/*
 * Sets up and tears down the whole context of one test and offers helpers for files and launches.
 * The constructor moves the process into a temporary folder and points XDG_DATA_HOME at a second
 * one. It also makes modal windows return at once. The destructor puts the folder and the variable
 * back.
 */
#include "support/test_context.h"

#include "shell/fenetre_module.h"
#include "shell/lancement.h"

#include "shell/platform/safepath.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QFile>
#include <QWidget>

// ctx holds references to the members declared before it, so those exist when it is built; dir_
// exists before the body moves into it.
TestContext::TestContext(QChar separator)
    : ctx{random, clock, messages, launcher, etat, parametres, windows, separator}, previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
    SafePath::fixWorkingFolder({}); // each test's folder is its current one, whatever a test before fixed
    // A null value means the variable was unset, and the destructor then unsets it rather than
    // setting it empty.
    donneesAvant_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(donnees_.path()));
    ctx.printer = &printer;
    windows.setContext(&ctx);
    // Instead of blocking, each modal window is recorded along with its name at the moment it is
    // shown, and then handed to onModal.
    windows.setModalRunner([this](QWidget *w) {
        modalWindows << w;
        modalNames << w->objectName();
        if (onModal)
            onModal(w);
    });
}

TestContext::~TestContext()
{
    // The old folder is restored here, before dir_ is destroyed and removed after this body.
    QDir::setCurrent(previous_);
    SafePath::fixWorkingFolder({});
    if (donneesAvant_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", donneesAvant_);
}

QString TestContext::path(const QString &name) const { return dir_.filePath(name); }

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    // A file that cannot be opened gives the same empty bytes as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextFiles::encode(line) + "\r\n";
    return bytes;
}

WindowRegistry::Factory figurant(const QString &nom)
{
    return [nom](AppContext &) {
        auto *w = new QWidget;
        w->setObjectName(nom);
        return w;
    };
}

void lancerModule(FenetreModule &fenetre, const EtatPartage &etat, int module, const QString &source)
{
    fenetre.lancer(Lancement{module, 1, joueursInscrits(etat, duelDemande(etat)), source});
}

void choisirNiveauFictif(TestContext &t, int niveauChoisi, FenetreModule *fenetre)
{
    QString &tag = t.etat.tags.Form_Niveau;
    // A tag wins over niveauChoisi and is cleared, so the next showing without a tag makes a
    // choice; a tag that is not a number gives level 0.
    if (!tag.isEmpty()) {
        t.etat.Niveau_Actuel = static_cast<qint16>(tag.toShort());
        tag.clear();
    } else if (niveauChoisi != t.etat.Niveau_Actuel) {
        t.etat.Niveau_Actuel = static_cast<qint16>(niveauChoisi);
        t.parametres.Recommencer = true;
    }
    if (fenetre)
        fenetre->afficherNiveau(t.etat.Niveau_Actuel, QString());
}
