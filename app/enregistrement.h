#pragma once

class Fenetres;

// Registers the factory of every window of chiffrix: the one place that knows them all.
void enregistrerFenetres(Fenetres &fenetres);
