-- Stock narrations the advance payment screen offers, as display-font text. No screen writes them; the
-- new-year run empties the table.
CREATE TABLE NarrationMaster (
    Narration TEXT
);
-- The deposit refund finds a member's account by its name with the blanks around it removed.
CREATE INDEX AccountMaster_TrimmedName ON AccountMaster (trim(Ac_Name));
