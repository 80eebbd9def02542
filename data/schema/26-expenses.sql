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
