-- Account groups; accounts find their nature (Gr_CrDr) through the group's name.
CREATE TABLE GroupMaster (
    CompanyID INTEGER,
    Gr_Code INTEGER,
    Gr_Name TEXT,
    Gr_Base_Group TEXT,
    Gr_Statement TEXT,
    Gr_Location TEXT,
    Gr_CrDr TEXT,
    Gr_GuideLineEnglish TEXT,
    Gr_GuideLineMarathi TEXT
);
CREATE INDEX GroupMaster_Name ON GroupMaster (Gr_Name);
CREATE INDEX GroupMaster_Code ON GroupMaster (Gr_Code);

-- Ledger accounts. Ac_Code is unique over the whole table, whatever the company; balances are signed
-- against the nature of the account's group. Column order is part of the format.
CREATE TABLE AccountMaster (
    CompanyID INTEGER,
    Ac_Gr_Code INTEGER,
    Ac_Gr_Name TEXT,
    Ac_Code INTEGER,
    Ac_Name TEXT,
    Ac_Op_Bal REAL,
    Ac_Cl_Bal REAL,
    Ac_Op_CrDr TEXT,
    Ac_Cl_CrDr TEXT,
    Ac_Gr_Base_Group TEXT,
    Ac_Gr_Statement TEXT,
    Ac_Gr_Location TEXT,
    Ac_Address TEXT,
    Ac_City TEXT,
    Ac_Mobile TEXT,
    Ac_VatTinNo TEXT,
    Ac_CstTinNo TEXT,
    Ac_FoodRegNo TEXT,
    CustType TEXT,
    MemberNo INTEGER
);
CREATE INDEX AccountMaster_Code ON AccountMaster (Ac_Code);
CREATE INDEX AccountMaster_Name ON AccountMaster (Ac_Name);
CREATE INDEX AccountMaster_Member ON AccountMaster (MemberNo);


-- Villages and centres offered in the village lists; names are stored trimmed.
CREATE TABLE CityMaster (
    CompanyID INTEGER,
    CityName TEXT
);
CREATE INDEX CityMaster_Name ON CityMaster (CompanyID, CityName);
