// The fixed texts of Segmira, exactly as the lesson gives them (blanks included).
#pragma once

#include <QString>

namespace segmira::textes {

// Form1, the welcome window.
inline const QString Titre_Form1 = QStringLiteral("المستوى ح×ح");
inline const QString Label1 = QStringLiteral("أهلا وسهلا بكم في درس حساب القطع المستقيمة ");
inline const QString Form1_Command1 = QStringLiteral("ابدأ على بركة الله ");
inline const QString Form1_Command2 = QStringLiteral("حول البرنامج");

// Form2, the lesson window (two blanks after the first word of the caption).
inline const QString Titre_Form2 = QStringLiteral("حساب  منصف قطعة مستقيمة وتمثيل الاحداثيات في المستوى ح×ح");
inline const QString Label2_0 = QStringLiteral("تمثيل نقطة على المستوى");
inline const QString Label2_1 = QStringLiteral("اكتب احداثيي أي نقطة لترى أين موقعها على المستوى");
inline const QString Form2_Command1 = QStringLiteral("اضغط هنا ");
inline const QString Label6_0 = QStringLiteral("أوجد منتصف القطعة المستقيمة التي  طرفاها ");
inline const QString Label6_1 = QStringLiteral("احداثيي المنتصف هو ");
inline const QString Form2_Command2 = QStringLiteral("اضغط هنا");
inline const QString Form2_Command3 = QStringLiteral("رجوووووع");

// Signs of the coordinate rows.
inline const QString Parenthese_Fermante = QStringLiteral(")");
inline const QString Parenthese_Ouvrante = QStringLiteral("(");
inline const QString Virgule = QStringLiteral("،");

// Axis names and the marker.
inline const QString Axe_X_Droite = QStringLiteral("س");
inline const QString Axe_X_Gauche = QStringLiteral("سَ");
inline const QString Axe_Y_Haut = QStringLiteral("ص");
inline const QString Axe_Y_Bas = QStringLiteral("صَ");
inline const QString Croix = QStringLiteral("×");

// Messages.
inline const QString Message_Hors_Grille = QStringLiteral(
    "عفوا ... الرقم الذي تريد لاتسمح به مساحة الشكل ..اطلب زوجا مرتبا آخر ..والى اللقاء");
inline const QString Message_Rappel = QStringLiteral(
    "لاتنس قانون منتصف القطعة المستقيمة ((س1+س2)/2  ، (ص1+ص2) /2)..وفقك الله ");

// Form3, the about window. The greeting and the town are ours.
inline const QString Titre_Form3 = QStringLiteral("مصمم البرنامج");
inline const QString Form3_Priere = QStringLiteral("لاتنسونا من خالص دعائكم");
inline const QString Form3_Salutation = QStringLiteral("مع أطيب التحيات من فريق البرنامج");
inline const QString Form3_Ville = QStringLiteral("مدينة النخيل");
inline const QString Form3_Command1 = QStringLiteral("موافق");

} // namespace segmira::textes
