-- Milk sales, one row per sale. Whole rows are copied between the sale tables, so the column order is part of
-- the format. Column 14 is the society's SNF, column 19 the buyer's.
CREATE TABLE MilkSales (
    CompanyId INTEGER,
    SalesDate TEXT,
    SalesTime TEXT,
    SalesType TEXT,
    SalesNo INTEGER,
    CustomerNo INTEGER,
    CustomerName TEXT,
    Animal TEXT,
    Liters REAL,
    Fat REAL,
    Rate REAL,
    Amount REAL,
    OurLiters REAL,
    SNF REAL,
    OurFat REAL,
    OurRate REAL,
    OurAmount REAL,
    SaleType1 TEXT,
    SNF1 REAL
);
CREATE INDEX MilkSales_Sale ON MilkSales (SalesDate, SalesTime, SalesNo);
CREATE INDEX MilkSales_Customer ON MilkSales (CompanyId, CustomerNo);
