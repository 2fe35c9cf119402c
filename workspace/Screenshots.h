#pragma once

#include <QString>

class TMainForm;

// Renders the shown main window once as it starts and once with each navigation item chosen,
// into dir as NN-caption.png. Returns false when a picture could not be written.
bool TakeScreenshots(TMainForm& form, const QString& dir);
