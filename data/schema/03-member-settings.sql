-- Each member's own settings: transport, commission, deposit with its basis, seven fixed
-- deductions per bill with their total, and the transport thresholds. At most one row per
-- company and member; every writer deletes the member's row and inserts it again.
CREATE TABLE MembersPersonalSetting (
    CompanyId INTEGER,
    MemberNo INTEGER,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowThev REAL DEFAULT 0,
    BuffThev REAL DEFAULT 0,
    Uchal1Installment REAL DEFAULT 0,
    Uchal2Installment REAL DEFAULT 0,
    Uchal3Installment REAL DEFAULT 0,
    Uchal4Installment REAL DEFAULT 0,
    Uchal5Installment REAL DEFAULT 0,
    Uchal6Installment REAL DEFAULT 0,
    Uchal7Installment REAL DEFAULT 0,
    EkunUchalInstallment REAL DEFAULT 0,
    CowDepoFatCondition TEXT,
    BuffDepoFatCondition TEXT,
    CowVikasNidhiFatCondition TEXT,
    BuffVikasNidhiFatCondition TEXT
);
-- By number first: a new member's row replaces that number's row in every company.
CREATE INDEX MembersPersonalSetting_Member ON MembersPersonalSetting (MemberNo, CompanyId);

-- Scratch copy with the same columns; emptied each time a member is loaded.
CREATE TABLE MembersPersonalSettingTemp (
    CompanyId INTEGER,
    MemberNo INTEGER,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowThev REAL DEFAULT 0,
    BuffThev REAL DEFAULT 0,
    Uchal1Installment REAL DEFAULT 0,
    Uchal2Installment REAL DEFAULT 0,
    Uchal3Installment REAL DEFAULT 0,
    Uchal4Installment REAL DEFAULT 0,
    Uchal5Installment REAL DEFAULT 0,
    Uchal6Installment REAL DEFAULT 0,
    Uchal7Installment REAL DEFAULT 0,
    EkunUchalInstallment REAL DEFAULT 0,
    CowDepoFatCondition TEXT,
    BuffDepoFatCondition TEXT,
    CowVikasNidhiFatCondition TEXT,
    BuffVikasNidhiFatCondition TEXT
);
