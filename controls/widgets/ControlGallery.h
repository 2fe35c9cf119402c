#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

class QGridLayout;
class TQAVUICtrl;

// The states every entry control is shown in by the gallery.
enum class TGalleryState { Normal, Focused, ReadOnly, Null, Negative, Disabled };

// A window that shows every entry control in each of its states, linked to the data module's
// input and result links, so their look can be judged side by side.
class TControlGallery : public QWidget {
  Q_OBJECT

public:
  // Builds one control of a row in the given state, or returns nullptr where the state does
  // not apply to the control (a negative text, say).
  using TFactory = std::function<QWidget*(TGalleryState state, TQAVUICtrl* link, QWidget* parent)>;

  TControlGallery(TQAVUICtrl* inputLink, TQAVUICtrl* resultLink, QWidget* parent = nullptr);

  // The gallery as a picture; each control of the focused column is drawn with the focus.
  QImage Render();

private:
  void AddSection(const QString& heading, TQAVUICtrl* link);
  void AddRow(const QString& caption, TQAVUICtrl* link, const TFactory& factory);
  void AddRows();

  TQAVUICtrl* FInputLink;
  TQAVUICtrl* FResultLink;
  QGridLayout* FGrid;
  QList<QWidget*> FFocusCells;
};
