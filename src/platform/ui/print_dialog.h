#pragma once
// Qt's print dialog, in the application's language like the other standard
// dialogs. A system without printers gets the PDF file proposed, so that
// printing to a file works there too.
class QPrinter;
class QString;
class QWidget;

bool runPrintDialog(QWidget* owner, QPrinter& printer, const QString& proposedPdf);
