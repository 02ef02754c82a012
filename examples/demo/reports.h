#pragma once

// Each of these builds a template for the sample database in an empty document.

#include <quillmark/quillmark.h>

namespace quillmark::examples {

void BuildLetters(TCustomKanthex& document);
void BuildInvoices(TCustomKanthex& document);
void BuildSales(TCustomKanthex& document);
void BuildDashboard(TCustomKanthex& document);
void BuildShapes(TCustomKanthex& document);
void BuildFixedTable(TCustomKanthex& document);
void BuildDirections(TCustomKanthex& document);

/// The invoice template as its author sees it; to be shown, not run.
void BuildInvoiceDesign(TCustomKanthex& document);

}  // namespace quillmark::examples
