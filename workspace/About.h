#pragma once

#include <QWidget>

class QTabWidget;

// The About screen, embedded in the main window: what this program is, which version, where its
// configuration lives, and what it was built with.
class TAboutForm : public QWidget {
  Q_OBJECT

public:
  // `dataFolder` is the folder that holds the configuration and the special days.
  explicit TAboutForm(const QString& dataFolder, QWidget* parent = nullptr);

  QTabWidget* PageControl;

private:
  QWidget* BuildAboutPage(const QString& dataFolder);
  QWidget* BuildProductsPage();
};
