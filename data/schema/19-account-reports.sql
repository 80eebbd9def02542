-- Rows of the last day, cash or bank book printed: opening rows per date, vouchers of the book's account,
-- and (day book) the other vouchers as transfers. Column order is part of the format.
CREATE TABLE DayBookReport (
    CompanyID INTEGER,
    OPR_TransactionID INTEGER,
    OPR_Date TEXT,
    OPR_DR_Code INTEGER,
    OPR_Dr_Name TEXT,
    OPR_CR_Code INTEGER,
    OPR_Cr_Name TEXT,
    OPR_Amount REAL,
    OPR_Narration TEXT,
    OPR_VoucherType TEXT,
    OPR_TDrAmt REAL,
    OPR_TCrAmt REAL,
    OPR_CDrAmt REAL,
    OPR_CCrAmt REAL,
    OPR_OpBal REAL,
    OPR_ClBal REAL,
    OPR_Text TEXT,
    OPR_Purchase_ID INTEGER DEFAULT 0,
    OPR_Purchase_R_ID INTEGER DEFAULT 0,
    OPR_Bill_No INTEGER DEFAULT 0,
    OPR_Bill_R_No INTEGER DEFAULT 0,
    OPR_VoucherTypeNew TEXT
);

-- One row per account of the last trial balance or group report.
CREATE TABLE AccountReport (
    CompanyID INTEGER,
    Ac_Code INTEGER,
    Ac_Name TEXT,
    Ac_Gr_Code INTEGER,
    Ac_Gr_Name TEXT,
    Ac_Op_Bal REAL,
    Ac_DR_Amt REAL,
    Ac_CR_Amt REAL,
    Ac_Cl_Bal REAL,
    Ac_Op_DRCR TEXT,
    Ac_Cl_DRCR TEXT,
    Ac_Member INTEGER
);

-- Lines of the last trading or profit and loss account.
CREATE TABLE TradingReport (
    CompanyId INTEGER,
    AccountName TEXT,
    OpBal REAL,
    AccGroup TEXT
);

-- Lines of the last balance sheet, with the display position of their heading.
CREATE TABLE BalanceSheetReport (
    CompanyId INTEGER,
    AccountName TEXT,
    OpBal REAL,
    AccGroup TEXT,
    AccBaseGroup TEXT,
    OrderNo INTEGER
);

-- The display order of the balance-sheet headings. It lasts: every later balance sheet, of this year and
-- the next, keeps a heading where this table puts it.
CREATE TABLE GroupSetting (
    CompanyId INTEGER,
    BaseGroup TEXT,
    Statement TEXT,
    Location TEXT,
    OrderNo INTEGER
);
CREATE INDEX GroupSetting_BaseGroup ON GroupSetting (BaseGroup);
