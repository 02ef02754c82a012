#pragma once

#include <quillmark/quillmark.h>

namespace quillmark::examples {

/// Two years of an invented coffee wholesaler's books, in memory and always the same: the tables
/// `customers`, `products`, `invoices` and `invoice_lines`, and the view `sales` that joins them.
std::unique_ptr<TKXReportSQLiteDataProvider> MakeSampleDatabase();

}  // namespace quillmark::examples
