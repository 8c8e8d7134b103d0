#pragma once
// The emulation view's window: a scroll area over the fixed 1000 x 800
// canvas that CDrawView paints, with the drawing toolbar above it. It
// forwards clicks, double clicks and mouse moves, shows the hand cursor over
// input boxes while simulating, runs the element timer and shows the
// Properties and colour dialogs. No rule is decided here.

#include <QElapsedTimer>
#include <QImage>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <optional>

#include "sim/DrawView.h"

namespace nuvel {

class CVynDoc;

class CEmulationView : public QScrollArea, public CDrawViewHost {
  Q_OBJECT
 public:
  explicit CEmulationView(CVynDoc& doc, QWidget* parent = nullptr);
  ~CEmulationView() override;

  CDrawView& View() { return m_view; }
  QWidget* Canvas() const { return widget(); }
  // The canvas as the next paint shows it.
  QImage RenderCanvas();
  // Starts, changes or stops the element timer after the drawing objects changed.
  void RestartElementTimer();
  // Starts the animation objects' clock once their clips are loaded (after
  // the drawing objects were loaded or pasted); it stops by itself when no
  // clip is left. Each clip steps by its own frame period.
  void StartAnimations();

  // The main frame's view contract: the edit commands on drawing objects.
  Q_INVOKABLE bool OnCommand(int id);
  Q_INVOKABLE int CommandState(int id);
  // Message boxes of the view; without them the document's window shows them.
  void SetMessageHost(std::unique_ptr<CMessageHost> host) { m_pMessages = std::move(host); }

  // ---- CDrawViewHost
  CMessageHost& Messages() override;
  void SetClipboard(std::vector<uint8_t> data) override;
  std::vector<uint8_t> Clipboard() override;
  std::optional<CDrawProperties> EditProperties(const CDrawProperties& shown,
                                                unsigned groups) override;
  std::optional<COLORREF> ChooseColor(COLORREF initial) override;

  QToolBar* DrawingToolbar() const { return m_pToolbar; }
  // The colour dialog of Set Window Color; without it Qt's colour dialog.
  std::function<std::optional<COLORREF>(COLORREF initial)> m_fnChooseColor;

  // The "Analog data" dialog; without it analog inputs keep their value.
  std::function<std::optional<double>(double volts)> m_fnAskAnalogData;

 signals:
  // The user changed an input of the running simulation.
  void simulationInputsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintCanvas(QPainter& painter);
  void OnElementTimer();
  void OnAnimationTimer();
  void ShowContextMenu(const QPoint& global);
  void BuildToolbar();
  void UpdateToolbar();
  bool OnMousePress(QMouseEvent& e);

  CDrawView m_view;
  QTimer m_elementTimer;
  QTimer m_animationTimer;
  QElapsedTimer m_animationClock;  // time since the last animation tick
  QToolBar* m_pToolbar = nullptr;
  std::unique_ptr<CMessageHost> m_pMessages;
};

}  // namespace nuvel
