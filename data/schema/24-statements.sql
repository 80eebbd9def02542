-- Day lines of a statement with the morning and evening pouring of a day and animal side by side.
CREATE TABLE MilkCollectionsME (
    CompanyId INTEGER,
    CollectionDate TEXT,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    LitersM REAL,
    FatM REAL,
    RateM REAL,
    AmountM REAL,
    LitersE REAL,
    FatE REAL,
    RateE REAL,
    AmountE REAL,
    SNFM REAL,
    SNFE REAL
);

-- The gain and loss statement: milk collected against milk sold, one row a date, shift and animal.
-- The amount kind carries rupees in the litre columns and leaves OurLiters empty.
CREATE TABLE VadhTootReport (
    CompanyId INTEGER,
    CollectionDate TEXT,
    CollectionTime TEXT,
    Animal TEXT,
    LitersIn REAL,
    LitersLocal REAL,
    LitersSangh REAL,
    LitersOut REAL,
    OurLiters REAL
);

-- Scratch ledger lines of the daily purchase and sale summary: one row a day.
CREATE TABLE LedgersMaster (
    CompanyId INTEGER,
    TranDate TEXT,
    CAmount REAL,
    DAmount REAL,
    FromDate TEXT,
    ToDate TEXT
);
