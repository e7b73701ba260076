/*
 * The lesson window. Its constructor builds the tick labels, the axis names and 121 hidden
 * markers, then the plotting row, the midpoint panel and the back button, and raises the controls
 * above the labels last. The plotting button passes Text1 (x) and Text2 (y) to Tracer, shows the
 * chosen marker and may warn. The midpoint button reads Text3 to Text6 and writes Text7 and Text8.
 * Geometry and number reading live in the lecon and nombres functions; this window converts twips
 * to pixels through the shared Twips and draws the grid and frame lines beneath its controls.
 */
#include "segmira/form2.h"

#include "segmira/fonts.h"
#include "segmira/lecon.h"
#include "segmira/marqueur.h"
#include "segmira/messenger.h"
#include "segmira/nombres.h"
#include "segmira/segmira_windows.h"
#include "segmira/text_widgets.h"
#include "segmira/textes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace segmira {

namespace {
constexpr double Taille_Signe = 24;
constexpr double Taille_Graduation = 9.75;
constexpr double Taille_Nom_Axe = 18;
constexpr double Taille_Croix = 12;
constexpr int Hauteur_Graduation = 285; // one line of 9.75 pt
constexpr int Hauteur_Nom_Axe = 540;    // one line of 18 pt
// Width of each bracket or comma of the midpoint panel.
constexpr int Largeur_Signe_Milieu = 360;
constexpr int Hauteur_Ligne_Milieu = 495; // the height of the panel's text boxes
// How far a panel sign reaches above and below its row: 495 + 2 × 120 = 735 twips tall, starting
// 120 above the boxes.
constexpr int Debord_Signe_Milieu = 120;
} // namespace

Form2::Form2(SegmiraWindows &windows) : LessonWindow(windows, textes::Titre_Form2, QSize(11880, 7575))
{
    setObjectName(QStringLiteral("Form2"));
    setBackground(QColor(178, 104, 150), QColor(112, 66, 124));
    creerGrille();
    creerTrace();
    creerMilieu();
    Command3 = addButton(QStringLiteral("Command3"), textes::Form2_Command3, QRect(5160, 6120, 1575, 495),
                         Taille_Par_Defaut);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    raiseControls();
}

TextLabel *Form2::signe(const QString &texte, const QRect &twips, const QColor &couleur)
{
    // An empty object name: signs are never looked up.
    TextLabel *label = addLabel(QString(), texte, twips, Taille_Signe, couleur);
    // A sign stands at the left of its label, next to the box it closes or opens. A lone
    // bracket is not mirrored: the row looks "( y ، x )" and reads, right to left, (x ، y).
    label->setLayoutDirection(Qt::LeftToRight);
    // AlignAbsolute keeps "left" meaning the left edge; without it the right-to-left window would
    // flip AlignLeft to the right edge.
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    return label;
}

void Form2::creerGrille()
{
    for (const Graduation &g : Graduations()) {
        TextLabel *label = addLabel(g.nom, g.texte, QRect(g.coin, QSize(Largeur_Graduation, Hauteur_Graduation)),
                                    Taille_Graduation, Vert_Graduation);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Axis names. Their widths are ours: each name ends where its axis ends.
    struct Nom {
        const char *objet;
        // Binds to the textes strings, which outlive this local array.
        const QString &texte;
        QRect twips;
    };
    const Nom noms[] = {
        {"Axe_X_Droite", textes::Axe_X_Droite, QRect(5640, 2880, 360, Hauteur_Nom_Axe)},
        {"Axe_X_Gauche", textes::Axe_X_Gauche, QRect(120, 2760, 1080, Hauteur_Nom_Axe)},
        {"Axe_Y_Haut", textes::Axe_Y_Haut, QRect(2520, 600, 960, Hauteur_Nom_Axe)},
        {"Axe_Y_Bas", textes::Axe_Y_Bas, QRect(3000, 5760, 480, Hauteur_Nom_Axe)},
    };
    for (const Nom &n : noms)
        addLabel(QString::fromLatin1(n.objet), n.texte, n.twips, Taille_Nom_Axe, Jaune);

    // The cross colour comes from the application palette and does not change with strong
    // contrast.
    const QColor couleurCroix = QApplication::palette().color(QPalette::HighlightedText);
    const QFont policeCroix = police(Taille_Croix, true);
    // The list gets 121 empty slots first, so each marker can be stored at its own index.
    marqueurs_.resize(Nombre_Marqueurs);
    for (int x = Coordonnee_Mini; x <= Coordonnee_Maxi; ++x) {
        for (int y = Coordonnee_Mini; y <= Coordonnee_Maxi; ++y) {
            // The cross offset is the grid point minus the marker's corner, both taken in pixels.
            // Rounding then cannot move the cross off its point. For (0, 0) the point is at twips
            // (3480, 3240) and the marker's corner at (3240, 3120).
            const QRect geometrie = twips().rect(Rect_Marqueur(x, y));
            const QPoint point = twips().point(Point_Twips(x, y));
            auto *m = new Marqueur(x, y, point - geometrie.topLeft(), this);
            m->setFont(policeCroix);
            QPalette p = m->palette();
            p.setColor(QPalette::WindowText, couleurCroix);
            m->setPalette(p);
            m->setGeometry(geometrie);
            // Markers only show a cross, so clicks pass through them; each stays hidden until its
            // point is plotted.
            m->setAttribute(Qt::WA_TransparentForMouseEvents);
            m->hide();
            // Stored x major: (0, 0) goes to index 60.
            marqueurs_[Index_Marqueur(x, y)] = m;
        }
    }
}

void Form2::creerTrace()
{
    Label2_0 = addLabel(QStringLiteral("Label2_0"), textes::Label2_0, QRect(8640, 360, 3015, 615), 13.5);
    // In strong contrast the label keeps the window's black background, behind its white text.
    if (!contraste())
        Label2_0->setBackgroundColor(Orange);
    Label2_1 = addLabel(QStringLiteral("Label2_1"), textes::Label2_1, QRect(9240, 1320, 2535, 735), 12, Blanc);

    // Read right to left, the row says (x ، y).
    signe(textes::Parenthese_Fermante, QRect(8760, 1200, 1455, 855), Blanc);
    Text1 = addTextBox(QStringLiteral("Text1"), QRect(8160, 1320, 495, 375), 9.75);
    signe(textes::Virgule, QRect(7920, 1200, 615, 735));
    Text2 = addTextBox(QStringLiteral("Text2"), QRect(7320, 1320, 495, 375), 9.75);
    signe(textes::Parenthese_Ouvrante, QRect(6960, 1200, 495, 1575));
    Command1 = addButton(QStringLiteral("Command1"), textes::Form2_Command1, QRect(7440, 1920, 975, 375),
                         Taille_Par_Defaut);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::creerMilieu()
{
    Label6_0 = addLabel(QStringLiteral("Label6_0"), textes::Label6_0, QRect(6720, 2520, 3735, 495), 12, Jaune);

    // Each sign's box runs from 120 above the text boxes to 120 below them, so its text centred
    // vertically lines up with the boxes.
    const auto signeMilieu = [this](const QString &texte, int gauche, int haut) {
        // Centred on the row's text boxes, tall enough for one line of 24 pt.
        TextLabel *label = signe(texte, QRect(gauche, haut - Debord_Signe_Milieu, Largeur_Signe_Milieu,
                                              Hauteur_Ligne_Milieu + 2 * Debord_Signe_Milieu));
        label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    };
    const auto boite = [this](const char *nom, int gauche, int haut) {
        return addTextBox(QString::fromLatin1(nom), QRect(gauche, haut, 615, Hauteur_Ligne_Milieu), Taille_Par_Defaut);
    };

    // First endpoint, then a "،" separating the two endpoints.
    signeMilieu(textes::Parenthese_Fermante, 8640, 3000);
    Text3 = boite("Text3", 7920, 3000);
    signeMilieu(textes::Virgule, 7680, 3000);
    Text4 = boite("Text4", 7080, 3000);
    signeMilieu(textes::Parenthese_Ouvrante, 6840, 3000);
    // This second comma, left of the first endpoint's "(", separates the two endpoints in the row.
    signeMilieu(textes::Virgule, 6720, 3000);
    // Second endpoint.
    signeMilieu(textes::Parenthese_Fermante, 8640, 3600);
    Text5 = boite("Text5", 7920, 3600);
    signeMilieu(textes::Virgule, 7680, 3600);
    Text6 = boite("Text6", 7080, 3600);
    signeMilieu(textes::Parenthese_Ouvrante, 6840, 3600);
    // The midpoint.
    Label6_1 = addLabel(QStringLiteral("Label6_1"), textes::Label6_1, QRect(8880, 4320, 1575, 735), 12, Jaune);
    signeMilieu(textes::Parenthese_Fermante, 8640, 4440);
    Text7 = boite("Text7", 7920, 4440);
    signeMilieu(textes::Virgule, 7800, 4440);
    Text8 = boite("Text8", 7080, 4440);
    signeMilieu(textes::Parenthese_Ouvrante, 6840, 4440);

    Command2 = addButton(QStringLiteral("Command2"), textes::Form2_Command2, QRect(9000, 5040, 1335, 315),
                         Taille_Par_Defaut);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

Marqueur *Form2::marqueur(int x, int y) const
{
    // Returns null outside -5..5 on either axis, before at() could be asked for an index outside
    // 0..120.
    if (x < Coordonnee_Mini || x > Coordonnee_Maxi || y < Coordonnee_Mini || y > Coordonnee_Maxi)
        return nullptr;
    return marqueurs_.at(Index_Marqueur(x, y));
}

void Form2::Command1_Click()
{
    // Both outcomes come from the same two texts: "3" and "4" show the marker (3, 4) with no
    // warning, "7" and "2" give the warning and no marker, and "2.5" and "1" give neither.
    const Resultat_Trace resultat = Tracer(Text1->text(), Text2->text(), windows().decimalSeparator());
    if (resultat.point)
        marqueur(resultat.point->x(), resultat.point->y())->show();
    if (resultat.message)
        windows().messenger().showMessage(this, textes::Message_Hors_Grille, MessageIcon::Warning);
}

void Form2::Command2_Click()
{
    // The reminder is shown before the result is written.
    windows().messenger().showMessage(this, textes::Message_Rappel, MessageIcon::Information);
    // Endpoints (2, 3) and (4, -1) give the midpoint (3, 1); x comes from Text3 and Text5, y from
    // Text4 and Text6.
    const Milieu m = Calculer_Milieu(Text3->text(), Text4->text(), Text5->text(), Text6->text());
    Text7->setText(Texte_Nombre(m.x, windows().decimalSeparator()));
    Text8->setText(Texte_Nombre(m.y, windows().decimalSeparator()));
}

void Form2::Command3_Click()
{
    // The fresh welcome window is shown before this one goes (see Form1::Command1_Click).
    windows().showForm1();
    close();
}

void Form2::paintLines(QPainter &painter)
{
    // The grid list ends with the two axes and the frame comes after it, so the axes are drawn
    // over the grid lines.
    for (const QList<Trait> &liste : {Traits_Grille(), Traits_Cadre_Milieu()}) {
        for (const Trait &t : liste) {
            // In strong contrast every line is white, whatever its own colour.
            painter.setPen(QPen(contraste() ? QColor(Qt::white) : t.couleur, t.epaisseur, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            painter.drawLine(twips().point(t.ligne.p1()), twips().point(t.ligne.p2()));
        }
    }
}

} // namespace segmira
