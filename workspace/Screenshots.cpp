#include "Screenshots.h"

#include "ControlGallery.h"
#include "Main.h"
#include "NavigationBar.h"
#include "QAVData.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>

namespace {

QString FileName(int number, const QString& caption) {
  static const QRegularExpression notWord(QStringLiteral("[^a-z0-9]+"));
  const QString slug = caption.toLower()
                           .replace(notWord, QStringLiteral("-"))
                           .remove(QRegularExpression(QStringLiteral("^-|-$")));
  return QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(slug);
}

bool Save(TMainForm& form, const QDir& dir, const QString& name) {
  QCoreApplication::processEvents();
  return form.grab().save(dir.filePath(name));
}

} // namespace

bool TakeScreenshots(TMainForm& form, const QString& dir) {
  QDir target(dir);
  if (!target.mkpath(QStringLiteral(".")))
    return false;
  bool saved = Save(form, target, FileName(0, QStringLiteral("start")));
  int number = 0;
  for (int panel = 0; panel < form.IBar->count(); ++panel) {
    const QStringList captions = form.IBar->itemCaptions(panel);
    const QList<int> tags = form.IBar->itemTags(panel);
    for (int i = 0; i < tags.size(); ++i) {
      form.IBar->selectItem(tags[i]);
      form.IBarItemClick(tags[i]);
      saved = Save(form, target, FileName(++number, captions[i])) && saved;
    }
  }
  if (QAVDM) {
    TControlGallery gallery(&QAVDM->UICtrl, &QAVDM->GrpUICtrl);
    saved = gallery.Render().save(target.filePath(QStringLiteral("gallery.png"))) && saved;
  }
  return saved;
}
