// Stands in for a library folder without sources.
