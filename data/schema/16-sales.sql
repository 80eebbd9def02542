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
-- A sale is addressed by its date, shift and number, whatever the company.
CREATE UNIQUE INDEX MilkSales_Key ON MilkSales (SalesDate, SalesTime, SalesNo);
-- Closing litres sum one customer's sales of one animal.
CREATE INDEX MilkSales_CustomerName ON MilkSales (CompanyId, CustomerName, Animal);
-- The union sales re-rating reads one sale type's sales from a date.
CREATE INDEX MilkSales_SaleType ON MilkSales (CompanyId, SaleType1, SalesDate);

-- The sale screen's working copy of one date and shift, and the one sale a receipt prints; both with the
-- columns of MilkSales in the same order, since rows are copied whole.
CREATE TABLE MilkSalesTemp (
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
CREATE INDEX MilkSalesTemp_Sale ON MilkSalesTemp (SalesDate, SalesTime, SalesNo);
CREATE TABLE MilkSalesReceipt (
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

-- Pack-sale bookings of a party on a date; CompanyId 999 marks scratch rows. CustomerNo is the party's
-- account code (bills, dealer lists) or customer number (the customer statement).
CREATE TABLE PackSalesBooking (
    CompanyId INTEGER,
    CustomerNo INTEGER,
    BookingDate TEXT,
    Route TEXT,
    NetBill REAL,
    RecdAmt REAL,
    GivenCrate REAL,
    RecdCrate REAL
);
CREATE INDEX PackSalesBooking_Customer ON PackSalesBooking (CustomerNo, BookingDate);
CREATE INDEX PackSalesBooking_Date ON PackSalesBooking (BookingDate, Route);
CREATE INDEX PackSalesBooking_Company ON PackSalesBooking (CompanyId);
CREATE TABLE PackSalesBookingTemp (
    CompanyId INTEGER,
    CustomerNo INTEGER,
    BookingDate TEXT,
    Route TEXT,
    NetBill REAL,
    RecdAmt REAL,
    GivenCrate REAL,
    RecdCrate REAL
);
-- Pouch sales to customers with their crates.
CREATE TABLE PackSalesTable (
    CompanyId INTEGER,
    SalesNo INTEGER,
    CustomerNo INTEGER,
    SalesDate TEXT,
    CratesInward REAL,
    CratesOutward REAL
);
CREATE INDEX PackSalesTable_Customer ON PackSalesTable (CustomerNo, SalesDate);
CREATE INDEX PackSalesTable_Date ON PackSalesTable (SalesDate);
-- The running accounts of pouch and tanker customers, one row per debit or credit entry.
CREATE TABLE PouchSaleDrCrTable (
    CompanyId INTEGER,
    CustomerNo INTEGER,
    ReceiptDate TEXT,
    BillDate TEXT,
    DrAmt REAL,
    CrAmt REAL
);
CREATE INDEX PouchSaleDrCrTable_Customer ON PouchSaleDrCrTable (CustomerNo, ReceiptDate);
CREATE INDEX PouchSaleDrCrTable_Bill ON PouchSaleDrCrTable (CustomerNo, BillDate);
CREATE TABLE MilkSaleDrCrTable (
    CompanyId INTEGER,
    CustomerNo INTEGER,
    ReceiptDate TEXT,
    BillDate TEXT,
    DrAmt REAL,
    CrAmt REAL
);
CREATE INDEX MilkSaleDrCrTable_Customer ON MilkSaleDrCrTable (CustomerNo, ReceiptDate);
CREATE INDEX MilkSaleDrCrTable_Bill ON MilkSaleDrCrTable (BillDate);
-- Scratch rows of party balances for a statement, a bill or a dealer list.
CREATE TABLE CustomerRemainingPayment (
    CompanyId INTEGER,
    Vd_Code INTEGER,
    Vd_Vendor_Name TEXT,
    Vd_Address TEXT,
    Vd_City TEXT,
    Vd_Mobile_No TEXT,
    Vd_Op_Bal REAL,
    Vd_Payment_Bal REAL,
    Vd_Received_Bal REAL,
    Vd_Cl_Bal REAL,
    BookingDate TEXT
);
