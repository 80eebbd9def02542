-- The number words for 1 to 99 that amounts in words are made of; delivered, never written.
CREATE TABLE rswords (
    no1 INTEGER PRIMARY KEY,
    word1 TEXT
);
