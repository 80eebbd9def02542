-- Stock narrations the advance payment screen offers, as display-font text. No screen writes them; the
-- new-year run empties the table.
CREATE TABLE NarrationMaster (
    Narration TEXT
);
