/*
 * Runs three SQL scripts in turn on one SQLite connection and hands over the provider that holds
 * it. Customers and products are literal rows, while invoices and their lines are computed from
 * those rows by arithmetic on the ids, with no random numbers. The views work out amounts from the
 * current product price when they are queried, so a changed price also changes the sales of past
 * months.
 */
#include "examples/sample_database.h"

namespace quillmark::examples {
namespace {

// The ids must stay within 1 to 6, because an invoice's number is 1000 + month * 6 + customer. A
// customer 7 would get 1007 in month 0, which is also customer 1 in month 1, and the primary key
// would reject the insert. A quote inside a name is doubled, as SQL requires.
constexpr std::u16string_view kCustomers =
    uR"(
create table customers (id integer primary key, name text, contact text, street text, city text,
                        since date);
insert into customers values
  (1, 'Harbor Light Café',   'Maya Lindqvist', '18 Wharf Street',    'Astoria, OR 97103',  '2016-04-11'),
  (2, 'O''Neil''s Bakery',   'Declan O''Neil', '402 Orchard Avenue', 'Yakima, WA 98902',   '2018-09-03'),
  (3, 'The Reading Room',    'Priya Raman',    '77 College Way',     'Eugene, OR 97401',   '2019-02-18'),
  (4, 'Hotel Miramonte',     'Tomás Herrera',  '1 Summit Drive',     'Bend, OR 97703',     '2020-06-22'),
  (5, 'Juniper Street Deli', 'Hannah Okafor',  '950 Juniper Street', 'Boise, ID 83702',    '2021-11-08'),
  (6, 'Northfork Canteen',   'Wen Zhao',       '36 Millrace Road',   'Spokane, WA 99201',  '2023-03-27');
)";

// `demand` is the usual quantity of an order, and `growth` its change in a year, in percent.
constexpr std::u16string_view kProducts =
    uR"(
create table products (id integer primary key, name text, unit text, price real, rating real,
                       stock_percent integer, on_time_percent integer, demand integer,
                       growth integer, target integer);
insert into products values
  (1, 'House Blend',          '5 lb bag',   58.50, 4.4, 82, 97, 16,  12, 60000),
  (2, 'Espresso No. 7',       '5 lb bag',   64.00, 4.8, 64, 99, 12,  24, 52000),
  (3, 'Ethiopia Guji',        '2 lb bag',   38.75, 4.9, 23, 88, 13,  38, 36000),
  (4, 'Colombia Huila',       '2 lb bag',   33.25, 4.2, 71, 94, 14,   2, 26000),
  (5, 'Sumatra Dark',         '2 lb bag',   31.50, 3.4, 95, 79, 13, -22, 21000),
  (6, 'Cold Brew Reserve',    '1 gal jug',  27.90, 4.5, 38, 91, 11,  45, 22000),
  (7, 'Evening Decaf',        '2 lb bag',   29.40, 3.1, 56, 84,  9, -14, 14000),
  (8, 'Masala Chai',          '1 lb tin',   21.80, 3.9, 12, 72,  9,   4, 10000);
)";

// An invoice for each customer and month; the last few are unpaid. Remainders vary the orders.
constexpr std::u16string_view kInvoices =
    uR"(
create table invoices (id integer primary key, customer integer, issued date, due date,
                       paid boolean);
with recursive months(n) as (select 0 union all select n + 1 from months where n < 23),
  dated as (select n, id, date('2024-01-01', n || ' months', (id * 3 - 2) || ' days') as issued
            from months, customers)
insert into invoices
  select 1000 + n * 6 + id, id, issued, date(issued, '30 days'),
         not (n = 23 and id in (1, 2, 4) or n = 22 and id = 2)
  from dated;

create table invoice_lines (invoice integer, product integer, quantity integer);
insert into invoice_lines
  select i.id, p.id,
         round(p.demand * (0.7 + (i.id * i.id + p.id * 31) % 61 / 100.0)
                        * (1 + p.growth / 100.0 * (i.id - 1000) / 72))
  from invoices i, products p
  where (i.id * 3 + p.id * 5) % 7 > 1;

create view sales as
  select i.id as invoice, i.customer, p.id as product, p.name, p.unit, p.price, l.quantity,
         p.price * l.quantity as amount, cast(strftime('%Y', i.issued) as integer) as year,
         (strftime('%m', i.issued) + 2) / 3 as quarter
  from invoice_lines l join invoices i on i.id = l.invoice join products p on p.id = l.product;

create view open_invoices as
  select *, (select sum(amount) from sales where invoice = invoices.id) as total
  from invoices where not paid;
)";

}  // namespace

std::unique_ptr<TKXReportSQLiteDataProvider> MakeSampleDatabase() {
  auto database = std::make_unique<TKXReportSQLiteDataProvider>(kInMemoryDatabase);
  // The order matters: the invoice script selects from both tables that the others create. Months
  // 0 to 23 give the numbers 1001 to 1144. A line's quantity is the demand times 0.70 to 1.30,
  // times the growth so far, which is complete after 72 invoices, or one year. Invoice 1001 and
  // product 1 have remainder 46, so 16 * 1.16 * 1.0017 rounds to 19. The filter on remainders of 7
  // leaves 5 or 6 products on each invoice.
  for (const std::u16string_view script : {kCustomers, kProducts, kInvoices}) {
    database->Connection.ExecuteScript(script);
  }
  return database;
}

}  // namespace quillmark::examples
