-- Advance vouchers of the older model; the two sides are named by name (a member by its name).
CREATE TABLE TransactionsMaster (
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
CREATE INDEX TransactionsMaster_Voucher ON TransactionsMaster (CompanyId, TranDate, TranId);

-- The lines of those vouchers: advances given, one line per advance type.
CREATE TABLE TransactionsDetails (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);
CREATE INDEX TransactionsDetails_Member ON TransactionsDetails (CompanyId, MemberNo);
-- A voucher's lines are found by its date and number.
CREATE INDEX TransactionsDetails_Voucher ON TransactionsDetails (TranDate, TranId);

-- Advances paid back or deducted.
CREATE TABLE AdvanceReceipt (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);
CREATE INDEX AdvanceReceipt_Member ON AdvanceReceipt (CompanyId, MemberNo);

-- The lines of the voucher on the advance screen, the columns of TransactionsDetails in its order: rows are
-- copied whole from one to the other.
CREATE TABLE TransactionsDetailsTemp (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);

-- The advance a member has deducted from each payment. Each company-year file holds its own rows.
CREATE TABLE InstallmentTable (
    MemberNo INTEGER,
    MemberName TEXT,
    Kapat REAL
);
CREATE INDEX InstallmentTable_Member ON InstallmentTable (MemberNo);

-- The deposit a member has deducted per litre of cow and of buffalo milk; it carries into a new year.
CREATE TABLE InstallmentTable1 (
    MemberNo INTEGER,
    MemberName TEXT,
    CowDKapat REAL,
    BuffDKapat REAL
);
CREATE INDEX InstallmentTable1_Member ON InstallmentTable1 (MemberNo);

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
