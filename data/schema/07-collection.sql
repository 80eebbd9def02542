-- One row per pouring; the column order is shared with the working and detail tables.
CREATE TABLE MilkCollections (
    CompanyId INTEGER,
    CollectionDate TEXT,
    CollectionTime TEXT,
    CollectionNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Fat REAL,
    Rate REAL,
    Amount REAL,
    TranId INTEGER DEFAULT 0,
    ActualCollectionTime TEXT,
    City TEXT,
    CLR REAL,
    SNF REAL,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowDep REAL DEFAULT 0,
    BuffDep REAL DEFAULT 0,
    ExtraAmount REAL DEFAULT 0,
    EntryMode TEXT
);
CREATE INDEX MilkCollections_Date ON MilkCollections (CollectionDate, CollectionTime, CollectionNo);
-- The re-ratings of the rate charts read one centre's and animal's pourings from a date.
CREATE INDEX MilkCollections_Centre ON MilkCollections (CompanyId, City, Animal, CollectionDate);

-- The working copy of the shift on the entry screen; other screens use it as a scratch table.
CREATE TABLE MilkCollectionsTemp (
    CompanyId INTEGER,
    CollectionDate TEXT,
    CollectionTime TEXT,
    CollectionNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Fat REAL,
    Rate REAL,
    Amount REAL,
    TranId INTEGER DEFAULT 0,
    ActualCollectionTime TEXT,
    City TEXT,
    CLR REAL,
    SNF REAL,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowDep REAL DEFAULT 0,
    BuffDep REAL DEFAULT 0,
    ExtraAmount REAL DEFAULT 0,
    EntryMode TEXT
);

-- Per-can lines of saved pourings, keyed by their pouring's date, shift and number.
CREATE TABLE MilkCollectionsDetails (
    CompanyId INTEGER,
    CollectionDate TEXT,
    CollectionTime TEXT,
    CollectionNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Fat REAL,
    Rate REAL,
    Amount REAL,
    TranId INTEGER DEFAULT 0,
    ActualCollectionTime TEXT,
    City TEXT,
    CLR REAL,
    SNF REAL,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowDep REAL DEFAULT 0,
    BuffDep REAL DEFAULT 0,
    ExtraAmount REAL DEFAULT 0,
    EntryMode TEXT
);

-- The per-can lines of the pouring in the entry row.
CREATE TABLE MilkCollectionsDetailsTemp (
    CompanyId INTEGER,
    CollectionDate TEXT,
    CollectionTime TEXT,
    CollectionNo INTEGER,
    MemberNo INTEGER,
    MemberName TEXT,
    Animal TEXT,
    Liters REAL,
    Fat REAL,
    Rate REAL,
    Amount REAL,
    TranId INTEGER DEFAULT 0,
    ActualCollectionTime TEXT,
    City TEXT,
    CLR REAL,
    SNF REAL,
    CowTransport REAL DEFAULT 0,
    BuffTransport REAL DEFAULT 0,
    CowCommission REAL DEFAULT 0,
    BuffCommission REAL DEFAULT 0,
    CowDep REAL DEFAULT 0,
    BuffDep REAL DEFAULT 0,
    ExtraAmount REAL DEFAULT 0,
    EntryMode TEXT
);
CREATE INDEX MilkCollectionsTemp_Date ON MilkCollectionsTemp (CollectionDate, CollectionTime, CollectionNo);
CREATE INDEX MilkCollectionsDetails_Date ON MilkCollectionsDetails (CollectionDate, CollectionTime, CollectionNo);
-- A bill sums one member's pourings of a period.
CREATE INDEX MilkCollections_MemberDate ON MilkCollections (CompanyId, MemberNo, CollectionDate);
-- A duplicate test looks up one member's pourings of the shift in the working copy.
CREATE INDEX MilkCollectionsTemp_Member ON MilkCollectionsTemp (CollectionDate, CollectionTime, MemberNo);
-- Each save drops the working copy's unnumbered rows.
CREATE INDEX MilkCollectionsTemp_No ON MilkCollectionsTemp (CollectionNo);
-- Closing litres sum one member's pourings of one animal, from the index alone. A look-up by member
-- number alone goes by the bonus runs' index below, led by it.
CREATE INDEX MilkCollections_MemberLiters ON MilkCollections (CompanyId, MemberNo, Animal, Liters);
-- Reports and prints of a period read the whole society's pourings of a few days.
CREATE INDEX MilkCollections_CompanyDate ON MilkCollections (CompanyId, CollectionDate);
-- The bonus runs sum a member range's litres by animal and fat over a period, whatever the company.
CREATE INDEX MilkCollections_MemberNoCollectionDateAnimalFatLiters ON MilkCollections (MemberNo, CollectionDate, Animal, Fat, Liters);
