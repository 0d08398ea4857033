/*
 * Runs Qt's print dialog modally and returns true only if it was accepted. With no printer
 * installed, the printer is switched to PDF output at the proposed path first. The selection and
 * current-page options are turned off, leaving only the whole document or page ranges.
 */
#include "platform/ui/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool runPrintDialog(QWidget* owner, QPrinter& printer, const QString& proposedPdf) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposedPdf);
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}
