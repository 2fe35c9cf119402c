#pragma once

#include <QStringList>

class QWidget;

// The italic notes under a screen's results that state its limits in words, one label each.
QWidget* CreateResultNotes(const QStringList& notes, QWidget* parent);
