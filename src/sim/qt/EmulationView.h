#pragma once
// The emulation view's window: a scroll area over the fixed 1000 x 800
// canvas that CDrawView paints, with the drawing toolbar above it. It
// forwards clicks, double clicks and mouse moves, shows the hand cursor over
// input boxes while simulating, runs the element timer, loads the drawing
// objects' pictures when it first shows, and shows the Properties, colour,
// text and file dialogs. No rule is decided here.

#include <QElapsedTimer>
#include <QImage>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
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
  std::optional<std::string> AskText(const std::string& initial) override;
  std::optional<std::string> AskFile(FileKind kind) override;
  CSize TextExtent(const CFontRequest& font, const std::string& text) override;
  void CreateAnimation(CDrawAvi& avi) override;
  int StartElementTimer(int intervalMs) override;

  QToolBar* DrawingToolbar() const { return m_pToolbar; }
  // The colour dialog of Set Window Color; without it Qt's colour dialog.
  std::function<std::optional<COLORREF>(COLORREF initial)> m_fnChooseColor;

  // The Text tool's dialog and the Bitmap and Avi tools' file dialog;
  // without them Qt's input and file dialogs.
  std::function<std::optional<std::string>(const std::string&)> m_fnAskText;
  std::function<std::optional<std::string>(FileKind kind)> m_fnAskFile;

  // The folder of the diagram's file, where pictures and clips are also
  // looked for; without it none.
  std::function<std::filesystem::path()> m_fnDocumentFolder;
  std::filesystem::path DocumentFolder() const override {
    return m_fnDocumentFolder ? m_fnDocumentFolder() : std::filesystem::path();
  }

  // The "Analog data" dialog; without it analog inputs keep their value.
  std::function<std::optional<double>(double volts)> m_fnAskAnalogData;
  // Undo and Redo go to the diagram's editor view.
  std::function<bool(int id)> m_fnDiagramCommand;
  bool RunDiagramCommand(int id) override { return m_fnDiagramCommand && m_fnDiagramCommand(id); }

 signals:
  // The user changed an input of the running simulation.
  void simulationInputsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintCanvas(QPainter& painter);
  void OnElementTimer();
  void OnAnimationTimer();
  void ShowContextMenu(const QPoint& global);
  void BuildToolbar();
  void UpdateToolbar();
  bool OnMousePress(QMouseEvent& e);
  bool OnDoubleClick(QMouseEvent& e);
  // Loads the drawing objects that need it once the events in hand are
  // done: never from inside a paint, and a message box only the first time.
  void LoadObjectsLater();

  CDrawView m_view;
  QTimer m_elementTimer;
  QTimer m_animationTimer;
  QElapsedTimer m_animationClock;  // time since the last animation tick
  QToolBar* m_pToolbar = nullptr;
  std::unique_ptr<CMessageHost> m_pMessages;
  bool m_bLoadQueued = false;
  bool m_bOpened = false;  // the objects were loaded once, their messages shown
};

}  // namespace nuvel
