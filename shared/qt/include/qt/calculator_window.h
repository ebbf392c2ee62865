// A calculator's window in Qt widgets: the controls of its form description
// at their designed places, the keyboard rules shared by the three programs,
// and the toolkit's side of the click session (app/window_session.h), which
// holds what a click does.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <QWidget>

#include "app/window_session.h"
#include "app/window_view.h"
#include "form/form_binding.h"
#include "qt/application.h"
#include "qt/window_placement.h"

class QScrollArea;

namespace optics::qt {

class CalculatorWindow : public QWidget, public app::WindowView {
 public:
  CalculatorWindow(form::FormModel& model, Application& app);

  // Shows the window at its designed outer rectangle, kept within the work
  // area of its screen (app/on_screen.h), with the focus on the control with
  // the lowest tab order.
  void ShowAtDesignedPlace();

  // The work area to keep the window in, in place of its screen's available
  // geometry (a driver that plays another screen); before the window shows.
  void SetWorkArea(const form::Rect& work_area);

  QWidget* Control(const std::string& name) const;
  const form::FormDescription& Description() const { return session_.Description(); }
  const form::FormBinding& Binding() const { return session_.Binding(); }

  // The text of a control as the form sees it (memos in CR LF): an edit's
  // or memo's as the session reads it, a label's, button's or note's as
  // shown.
  std::string ControlText(const std::string& name) const;

  // app::WindowView
  std::string ReadEditText(const std::string& edit) const override;
  std::string ReadMemoText(const std::string& memo) const override;
  void ShowEditText(const std::string& edit, const std::string& text) override;
  void ShowMemoText(const std::string& memo, const std::string& text) override;
  void AppendMemoText(const std::string& memo, const std::string& appended) override;
  void Focus(const std::string& control, app::FocusCause cause, bool select_all) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  QWidget* MakeControl(const form::ControlDescription& c);

  Application& app_;
  app::WindowSession session_;
  QScrollArea* scroll_ = nullptr;
  QWidget* client_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  WindowPlacement placement_;
};

}  // namespace optics::qt
