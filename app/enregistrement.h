#pragma once

class WindowRegistry;

// Registers the factory of every window of chiffrix: the one place that knows them all.
void registerWindows(WindowRegistry &windows);
