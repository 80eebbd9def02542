-- The milk payment of the older table model: payments, their deduction lines, and the scratch lists the
-- payment screen builds on the way. Deduction lists are copied whole between AdvanceTemp,
-- MilkPaymentsDetailsTemp, MilkPaymentsDetails and the older journal's TransactionsDetails, so all four
-- keep the same six columns in the same order.

-- Payments of the older table model, one row per member and period.
CREATE TABLE MilkPayments (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Amount REAL,
    Kapat REAL,
    NetAmount REAL,
    PreviousBalance REAL,
    CurrentBalance REAL,
    TotalUchal REAL,
    ThevKapatCow REAL,
    ThevKapatBuff REAL,
    LitersCow REAL,
    LitersBuff REAL,
    CowAmount REAL,
    BuffAmount REAL,
    FixedKapat REAL,
    PreviousAdvance REAL
);
CREATE INDEX MilkPayments_Member ON MilkPayments (CompanyId, MemberNo);
-- A pouring's save reads only the member's payments ending on or after its date.
CREATE INDEX MilkPayments_MemberToDate ON MilkPayments (CompanyId, MemberNo, ToDate, FromDate);
-- Applying a rate chart asks whether a payment reaches its date.
CREATE INDEX MilkPayments_ToDate ON MilkPayments (CompanyId, ToDate);
-- The bonus tool reads a member range's payments of a period, whatever the company.
CREATE INDEX MilkPayments_MemberNoFromDate ON MilkPayments (MemberNo, FromDate);
-- A bill date's next bill number, and a run's payments of its bill date.
CREATE INDEX MilkPayments_CompanyIdPaymentDate ON MilkPayments (CompanyId, PaymentDate, TranId);

-- The deduction lines of those payments (deposit lines carry "gaaya zova", "mhOsa zova" or "zova").
CREATE TABLE MilkPaymentsDetails (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);
CREATE INDEX MilkPaymentsDetails_Member ON MilkPaymentsDetails (CompanyId, MemberNo);
-- A payment's lines are found by its member and bill date.
CREATE INDEX MilkPaymentsDetails_CompanyIdMemberNoTranDate ON MilkPaymentsDetails (CompanyId, MemberNo, TranDate);

-- The lines of the payment being saved, rebuilt by each save.
CREATE TABLE MilkPaymentsDetailsTemp (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);

-- One member's deduction list while a payment is worked out: TranId orders the kinds (0 the balance before
-- the period, 1 advance, 2 cattle feed, 3 grocery, 4 other, 10 the fixed deduction alone). The bills'
-- advance statement fills the same columns with an opening row and the period's advances.
CREATE TABLE AdvanceTemp (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    AdvanceType TEXT,
    Amount REAL
);

-- Ledger accounts of the older model, by name; their rows come with the database.
CREATE TABLE AccountsMaster (
    CompanyId INTEGER,
    AccountName TEXT,
    GroupCode TEXT,
    Category TEXT,
    OpeningBalance REAL,
    OpeningDorC TEXT,
    ClosingBalance REAL,
    ClosingDorC TEXT
);
CREATE INDEX AccountsMaster_Name ON AccountsMaster (CompanyId, AccountName);

-- A member's deposit and advance figures of one payment period, as the older model kept them.
CREATE TABLE Newmilkpayments (
    CompanyId INTEGER,
    FromDate TEXT,
    Todate TEXT,
    MemberNo INTEGER,
    OpeningCowThev REAL,
    CurCowThev REAL,
    ClosingCowThev REAL,
    OpeningBuffThev REAL,
    CurBuffThev REAL,
    ClosingBuffThev REAL,
    OpeningAdvance REAL,
    ClosingAdvance REAL
);
CREATE INDEX Newmilkpayments_Period ON Newmilkpayments (CompanyId, FromDate, Todate, MemberNo);

-- An earlier year's rows of the older model, kept as they came.
CREATE TABLE AccountsMasterOld (
    CompanyId INTEGER,
    AccountName TEXT,
    GroupCode TEXT,
    Category TEXT,
    OpeningBalance REAL,
    OpeningDorC TEXT,
    ClosingBalance REAL,
    ClosingDorC TEXT
);

CREATE TABLE TransactionsMasterOld (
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

CREATE TABLE MilkPaymentsOld (
    CompanyId INTEGER,
    FromDate TEXT,
    ToDate TEXT,
    PaymentDate TEXT,
    TranId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Amount REAL,
    Kapat REAL,
    NetAmount REAL,
    PreviousBalance REAL,
    CurrentBalance REAL,
    TotalUchal REAL,
    ThevKapatCow REAL,
    ThevKapatBuff REAL,
    LitersCow REAL,
    LitersBuff REAL,
    CowAmount REAL,
    BuffAmount REAL,
    FixedKapat REAL,
    PreviousAdvance REAL
);
