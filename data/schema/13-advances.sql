-- Stock narrations the advance payment screen offers, as display-font text. No screen writes them; the
-- new-year run empties the table.
CREATE TABLE NarrationMaster (
    Narration TEXT
);
-- The deposit refund finds a member's account by its name with the blanks around it removed.
CREATE INDEX AccountMaster_TrimmedName ON AccountMaster (trim(Ac_Name));
-- One deduction sheet of a member per row: the heads given, to be taken back from the milk money.
CREATE TABLE UchalMaster (
    CompanyId INTEGER,
    TranDate TEXT,
    TranId INTEGER,
    TranType TEXT,
    MemberNo INTEGER,
    MemberName TEXT,
    Uchal1 REAL,
    Uchal2 REAL,
    Uchal3 REAL,
    Uchal4 REAL,
    Uchal5 REAL,
    Uchal6 REAL,
    Uchal7 REAL,
    TotalUchal REAL,
    KhadyaName TEXT,
    Qty REAL,
    Rate REAL
);
CREATE INDEX UchalMaster_Date ON UchalMaster (TranDate);
-- Scratch sheets (company 0) are cleared before the statement prints.
CREATE INDEX UchalMaster_Company ON UchalMaster (CompanyId);
-- A sheet is found, numbered and deleted by its company and number.
CREATE INDEX UchalMaster_Sheet ON UchalMaster (CompanyId, TranId);
