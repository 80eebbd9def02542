-- The journal: one row per voucher, one debit account, one credit account, one amount. OPR_Date holds
-- "yyyy-MM-dd"; OPR_TransactionID numbers the rows of a date. Column order is part of the format.
CREATE TABLE OtherPaymentReceipt (
    CompanyID INTEGER,
    OPR_TransactionID INTEGER,
    OPR_Date TEXT,
    OPR_DR_Code INTEGER,
    OPR_DR_Name TEXT,
    OPR_CR_Code INTEGER,
    OPR_CR_Name TEXT,
    OPR_Amount REAL,
    OPR_Narration TEXT,
    OPR_VoucherType TEXT,
    OPR_Purchase_ID INTEGER DEFAULT 0,
    OPR_Purchase_R_ID INTEGER DEFAULT 0,
    OPR_Bill_No INTEGER DEFAULT 0,
    OPR_Bill_R_No INTEGER DEFAULT 0,
    OPR_Inword TEXT,
    OPR_ChequeeNo TEXT,
    OPR_ChequeeDate TEXT,
    OPR_DocumentType TEXT,
    MemberNo INTEGER
);
-- Balances sum one account's side over a stretch of dates; these indexes answer that from the index alone.
CREATE INDEX OtherPaymentReceipt_Dr ON OtherPaymentReceipt (OPR_DR_Code, OPR_Date, OPR_TransactionID, OPR_Amount);
CREATE INDEX OtherPaymentReceipt_Cr ON OtherPaymentReceipt (OPR_CR_Code, OPR_Date, OPR_TransactionID, OPR_Amount);
CREATE INDEX OtherPaymentReceipt_Voucher ON OtherPaymentReceipt (OPR_Date, OPR_TransactionID);
-- A member's statement reads the rows stamped with the member's number in date order.
CREATE INDEX OtherPaymentReceipt_Member ON OtherPaymentReceipt (MemberNo, OPR_Date, OPR_TransactionID);
-- The list screens clear the scratch rows of company 0 (and 999) before every fill.
CREATE INDEX OtherPaymentReceipt_Company ON OtherPaymentReceipt (CompanyID);
-- A milk bill's postings are found by its date and number, to be taken off with the bill.
CREATE INDEX OtherPaymentReceipt_Purchase ON OtherPaymentReceipt (OPR_Date, OPR_Purchase_ID, CompanyID);
