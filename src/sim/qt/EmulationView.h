#pragma once
// The emulation view's window: a scroll area over the fixed 1000 x 800
// canvas that CDrawView paints. It forwards clicks and mouse moves, shows
// the hand cursor over input boxes while simulating, and runs the element
// timer. No rule is decided here.

#include <QImage>
#include <QScrollArea>
#include <QTimer>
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

  // The main frame's view contract: the edit commands on drawing objects.
  Q_INVOKABLE bool OnCommand(int id);
  Q_INVOKABLE int CommandState(int id);
  // Message boxes of the view; without them the document's window shows them.
  void SetMessageHost(std::unique_ptr<CMessageHost> host) { m_pMessages = std::move(host); }

  // ---- CDrawViewHost
  CMessageHost& Messages() override;
  void SetClipboard(std::vector<uint8_t> data) override;
  std::vector<uint8_t> Clipboard() override;

  // The "Analog data" dialog; without it analog inputs keep their value.
  std::function<std::optional<double>(double volts)> m_fnAskAnalogData;

 signals:
  // The user changed an input of the running simulation.
  void simulationInputsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintCanvas(QPainter& painter);
  void OnElementTimer();
  void ShowContextMenu(const QPoint& global);

  CDrawView m_view;
  QTimer m_elementTimer;
  std::unique_ptr<CMessageHost> m_pMessages;
};

}  // namespace nuvel
