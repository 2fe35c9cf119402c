/*
 * Builds the About screen as a tab widget with two pages. The first shows the program name,
 * version and release date, the ownership notice, web and mail links and the configuration folder.
 * The second lists the build tools with the Qt version found at run time. Helpers turn every text
 * into a label with a given pixel size and weight, whose links open outside the program.
 */
#include "About.h"

#include "ResourceTexts.h"
#include "WebAddresses.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Turns a resource text into a QString.
QString Res(ResText id) { return QString::fromStdString(ResourceText(id)); }

// Text-browser interaction plus external links lets anchors be clicked and opened outside the
// program.
QLabel* Line(const QString& text, int pixelSize = 12, bool bold = false) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  label->setFont(font);
  label->setTextInteractionFlags(Qt::TextBrowserInteraction);
  label->setOpenExternalLinks(true);
  return label;
}

// Builds an HTML anchor; the label then shows it as a link.
QString Link(const char* address, const QString& caption) {
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(address), caption);
}

} // namespace

TAboutForm::TAboutForm(const QString& dataFolder, QWidget* parent) : QWidget(parent) {
  setObjectName("AboutForm");
  setWindowTitle(QStringLiteral("Info about ") + Res(ResText::ProgramCaption));
  PageControl = new QTabWidget;
  PageControl->setObjectName("PageControl");
  PageControl->addTab(BuildAboutPage(dataFolder), QStringLiteral("About"));
  PageControl->addTab(BuildProductsPage(), QStringLiteral("Products Used"));
  // The About page opens first.
  PageControl->setCurrentIndex(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(PageControl);
}

QWidget* TAboutForm::BuildAboutPage(const QString& dataFolder) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->setSpacing(8);
  layout->addWidget(Line(QStringLiteral("Kronvel Pro"), 27, true));
  auto* version = Line(Res(ResText::ProgramVersion) + QStringLiteral(" - released on ") +
                       Res(ResText::ReleaseDate));
  // Object names let these labels be found with findChild.
  version->setObjectName("VersionLbl");
  layout->addWidget(version);
  layout->addWidget(Line(Res(ResText::OwnershipNotice)));
  layout->addSpacing(12);
  layout->addWidget(Line(Link(WebSite, QStringLiteral("Kronvel Pro on the web"))));
  layout->addWidget(Line(Link(SupportMail, QStringLiteral("Write to support"))));
  layout->addSpacing(12);
  layout->addWidget(Line(QStringLiteral("Configuration Data is stored at:"), 12, true));
  // Escaped so characters such as < or & in the path show as written rather than as markup.
  auto* folder = Line(dataFolder.toHtmlEscaped());
  folder->setObjectName("DataFolderLbl");
  layout->addWidget(folder);
  layout->addStretch(1);
  return page;
}

QWidget* TAboutForm::BuildProductsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(Line(QStringLiteral("Kronvel Pro is built with:"), 12, true));
  // qVersion gives the Qt version at run time, put in place of %1; the <br> tags break lines in
  // the label.
  layout->addWidget(Line(QStringLiteral("Qt %1 (Widgets, Network, Print Support)<br>"
                                        "GoogleTest and Google Benchmark<br>"
                                        "CMake and the GNU C++ compiler")
                             .arg(QLatin1String(qVersion()))));
  layout->addStretch(1);
  return page;
}
