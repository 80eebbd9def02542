-- Menu rights by section; read at start-up, written by nothing.
CREATE TABLE MenuAccessTable (
    MenuName TEXT,
    AccessYesNo INTEGER
);
