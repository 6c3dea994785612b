// Printing a result list as fixed-pitch text through Qt's printing.
#pragma once

#include <QPrinter>
#include <QWidget>
#include <functional>

#include "core/search_function.h"

namespace nvk::gui {

enum class PrintOutcome { NotStarted, Printed, Cancelled, CannotOpen };

// Shows the print dialog for printer; true when the user confirms. Tests confirm without it.
using PrintConfirm = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

// "&Print...": no printer (message 59), the question for long lists, the print dialog,
// printing under "Printing List..." with Cancel, then "List printed.".
PrintOutcome PrintResultList(QWidget* parent, TFunc& func,
                             const PrintConfirm& confirm = ShowPrintDialog);

// Prints the list onto a printer that is set up; message 42 when it cannot be opened.
// Stops before the next row once UserAbort is set.
PrintOutcome PrintListOn(QPrinter& printer, TFunc& func, double now);

}  // namespace nvk::gui
