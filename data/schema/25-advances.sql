-- The print copy of the older advance vouchers, with their columns.
CREATE TABLE TransactionsMasterTemp (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    TranType TEXT,
    DAccountName TEXT,
    CAccountName TEXT,
    Amount REAL,
    BillNo TEXT,
    Narration TEXT,
    RsInWords TEXT,
    Printname TEXT,
    Narration2 TEXT,
    Narration3 TEXT
);
