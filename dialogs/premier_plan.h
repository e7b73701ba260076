#pragma once

class QWidget;

// Puts a window into the band of windows kept above all others, or takes it out of it;
// its position and size stay as they were.
void placerAuPremierPlan(QWidget *fenetre, bool dessus);
