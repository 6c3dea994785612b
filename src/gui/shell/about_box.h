// TAboutBox: the program's name and version, where to write to and where to read more.
#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

namespace nvk::gui {

inline constexpr const char* kProjectEmail = "hello@norvalek.example.org";
inline constexpr const char* kProjectSite = "https://norvalek.example.org/";

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // Opens a web address; the desktop's default browser unless a test sets another.
  using UrlOpener = std::function<bool(const QUrl&)>;

  explicit TAboutBox(QWidget* parent = nullptr);
  void SetUrlOpener(UrlOpener opener) { open_ = std::move(opener); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenSite();

  UrlOpener open_;
  QWidget* icon_ = nullptr;
};

}  // namespace nvk::gui
