-- The running expenses of the collection centre: one row per company, date and shift, ten heads.
CREATE TABLE DailyExpenses (
    CompanyId INTEGER,
    ExpDate TEXT,
    ExpShift TEXT,
    Exp1 REAL DEFAULT 0,
    Exp2 REAL DEFAULT 0,
    Exp3 REAL DEFAULT 0,
    Exp4 REAL DEFAULT 0,
    Exp5 REAL DEFAULT 0,
    Exp6 REAL DEFAULT 0,
    Exp7 REAL DEFAULT 0,
    Exp8 REAL DEFAULT 0,
    Exp9 REAL DEFAULT 0,
    Exp10 REAL DEFAULT 0
);
CREATE INDEX DailyExpenses_Shift ON DailyExpenses (CompanyId, ExpShift, ExpDate);

-- The centre's expense heads. Codes and names are unique over the whole table, whatever company wrote them.
CREATE TABLE ExpensesMaster (
    CompanyId INTEGER,
    ExpCode INTEGER,
    ExpName TEXT
);
CREATE INDEX ExpensesMaster_Code ON ExpensesMaster (ExpCode);

-- The centre's expenses a line at a time; line numbers run over the whole table.
CREATE TABLE DailyExpensesMaster (
    CompanyId INTEGER,
    DExpDate TEXT,
    DExpNo INTEGER,
    DExpShift TEXT,
    DExpName TEXT,
    DExpAmount REAL
);
CREATE INDEX DailyExpensesMaster_No ON DailyExpensesMaster (DExpNo);
