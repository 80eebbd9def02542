-- The members. MemberNo is unique over the table; Acc*No hold the Ac_Code of the member's ledger
-- accounts (0 when the member has no account of that kind). Column order is part of the format.
CREATE TABLE MembersMaster (
    CompanyId INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    AccountId INTEGER,
    Address TEXT,
    City TEXT,
    Animal TEXT,
    PaymentType TEXT,
    BankName TEXT,
    BankAccountNo TEXT,
    OpeningBalance REAL,
    OpeningDorC TEXT,
    ClosingBalance REAL,
    ClosingDorC TEXT,
    CowOpeningThev REAL,
    CowClosingThev REAL,
    BuffOpeningThev REAL,
    BuffClosingThev REAL,
    OpeningUchal REAL,
    ClosingUchal REAL,
    CowOpeningLits REAL,
    CowClosingLits REAL,
    BuffOpeningLits REAL,
    BuffClosingLits REAL,
    FixFatCow REAL,
    FixSnfCow REAL,
    FixFatBuff REAL,
    FixSnfBuff REAL,
    BranchName TEXT,
    PayTo TEXT,
    RTGS TEXT,
    IFSC TEXT,
    MemberType TEXT,
    AccThevNo INTEGER,
    AccDudhPurchaseNo INTEGER,
    AccAdvanceNo INTEGER,
    AccKhadyaSaleNo INTEGER,
    AccDudhSaleNo INTEGER,
    FixTransport TEXT
);
CREATE INDEX MembersMaster_MemberNo ON MembersMaster (MemberNo);
-- Names are looked up without blanks at either end.
CREATE INDEX MembersMaster_Name ON MembersMaster (trim(MemberName));

-- Whether a member's bank, branch, pay-to or IFSC text was typed in the Marathi layout (1) or in
-- English (0), kept beside the member row so that no copy of the row loses it. A field with no row
-- follows the boxes' defaults (members/MemberTextFonts).
CREATE TABLE MemberTextFonts (
    CompanyId INTEGER,
    MemberNo INTEGER,
    Field TEXT,
    Marathi INTEGER
);
CREATE INDEX MemberTextFonts_Member ON MemberTextFonts (MemberNo, Field);
